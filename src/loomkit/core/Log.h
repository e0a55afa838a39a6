#pragma once

#include <string_view>

namespace tovaris {

/// Writes lines of the form "[source] text" to the debug console.
class Log {
public:
    static void logInfo(std::string_view source, std::string_view text);
    static void logWarning(std::string_view source, std::string_view text);
    static void logError(std::string_view source, std::string_view text);
};

}  // namespace tovaris
