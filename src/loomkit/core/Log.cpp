/*
 * Formats log lines for the runtime's console, with warnings and errors going through logInfo.
 */
#include "loomkit/core/Log.h"

#include <fmt/format.h>

#include "platform/Runtime.h"

namespace tovaris {

void Log::logInfo(std::string_view source, std::string_view text) {
    runtime().log(fmt::format("[{}] {}", source, text));
}

void Log::logWarning(std::string_view source, std::string_view text) {
    // The mark becomes part of the text, giving "[source] <WARNING> text".
    logInfo(source, fmt::format("<WARNING> {}", text));
}

void Log::logError(std::string_view source, std::string_view text) {
    logInfo(source, fmt::format("<ERROR> {}", text));
}

}  // namespace tovaris
