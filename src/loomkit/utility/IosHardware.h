#pragma once

#include <string_view>

namespace tovaris {

/// Apple's device identifiers ("iPhone15,2"), the models they stand for ("iphone_14_pro") and their screens.
class IosHardware {
public:
    static constexpr std::string_view Unknown = "unknown";

    static std::string_view find(std::string_view identifier);
    static bool hasNotch(std::string_view model);
    static bool hasDynamicIsland(std::string_view model);
};

}  // namespace tovaris
