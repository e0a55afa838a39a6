#pragma once

#include <string_view>

namespace tovaris {

/// A sink that receives a service's log lines besides the debug console.
class IFLogger {
public:
    virtual ~IFLogger() = default;

    virtual void log(std::string_view level, std::string_view text, std::string_view source = {}) = 0;
    virtual void debug(std::string_view text, std::string_view source = {}) = 0;
    virtual void info(std::string_view text, std::string_view source = {}) = 0;
    virtual void warning(std::string_view text, std::string_view source = {}) = 0;
    virtual void error(std::string_view text, std::string_view source = {}) = 0;
};

}  // namespace tovaris
