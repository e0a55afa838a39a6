#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovaris {

/// Which platform the app runs on, judged from the system and manufacturer texts that the runtime reports.
class Device {
public:
    static constexpr std::string_view VERSION = "0.6.0";
    static constexpr std::string_view OS_IOS = "ios";
    static constexpr std::string_view OS_ANDROID = "android";
    static constexpr std::string_view OS_WINDOWS = "windows";
    static constexpr std::string_view OS_OTHER = "other";

    static std::string_view osName();
    static bool isIos() { return osName() == OS_IOS; }
    static bool isAndroid() { return osName() == OS_ANDROID; }
    /// True for the desktop build.
    static bool isWindows() { return osName() == OS_WINDOWS; }
    static bool isIpad();

    /// "-1" where the system text gives none.
    static std::string osVersion();

    /// The model (see IosHardware) on iOS, nothing elsewhere.
    static std::optional<std::string_view> hardware();
    static bool hasNotch();
    static bool hasDynamicIsland();

    /// Writes every fact to the debug console.
    static void INFO();
};

}  // namespace tovaris
