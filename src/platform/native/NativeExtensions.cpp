#include "platform/native/NativeExtensions.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/native/AdStandIn.h"

namespace tovaris {
namespace {

constexpr std::string_view AD_EXTENSION = "jp.vantorra.Max";
constexpr std::string_view ATTRIBUTION_EXTENSION = "jp.vantorra.Tenjin";

// Attribution never answers, so all that stands in for it is a console line for each call.
class AttributionStandIn : public ExtensionContext {
public:
    bool call(std::string_view function, const NativeArgs& args) override {
        std::string line = fmt::format("[AttributionStandIn] {}", function);
        if (function != "VTRTenjinInitialize") {  // Its argument is the API key, which stays out of the log.
            for (const auto& arg : args) {
                std::visit([&](const auto& value) { line += fmt::format(" {}", value); }, arg);
            }
        }
        runtime().log(line);
        return false;
    }
};

}  // namespace

std::unique_ptr<ExtensionContext> NativeExtensions::open(std::string_view id) {
    std::unique_ptr<ExtensionContext> line;
    if (runtime_.device().kind == DeviceKind::desktop) return line;
    if (id == AD_EXTENSION) line = std::make_unique<AdStandIn>(runtime_.service<AdNetwork>());
    if (id == ATTRIBUTION_EXTENSION) line = std::make_unique<AttributionStandIn>();
    if (line) opened.emit(*line);
    return line;
}

std::optional<std::string> NativeExtensions::version(std::string_view id) {
    if (id == AD_EXTENSION || id == ATTRIBUTION_EXTENSION) return STAND_IN_VERSION;
    return std::nullopt;
}

}  // namespace tovaris
