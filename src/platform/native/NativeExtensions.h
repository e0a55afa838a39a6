#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Signal.h"

namespace tovaris {

class Runtime;

using NativeArgs = std::vector<std::variant<bool, int, double, std::string>>;

// An open line to the native half of an extension. Destroying it closes the line and removes its views.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    // Returns at once; a function without a result answers false.
    virtual bool call(std::string_view function, const NativeArgs& args) = 0;

    // The code and the level text of a notice. Never emitted from inside a call.
    Signal<std::string_view, std::string_view> status;
};

// The extensions that are reached by identifier. Phones have our stand-ins for them; the desktop has none.
class NativeExtensions {
public:
    explicit NativeExtensions(Runtime& runtime) : runtime_(runtime) {}

    // None if this device has no such native half.
    std::unique_ptr<ExtensionContext> open(std::string_view id);
    // None for an extension that is not shipped.
    static std::optional<std::string> version(std::string_view id);

    // Each line as it opens, so that a tool can speak for the native half too.
    Signal<ExtensionContext&> opened;

private:
    Runtime& runtime_;
};

// The version that every stand-in reports.
inline constexpr const char* STAND_IN_VERSION = "1.0.0";

}  // namespace tovaris
