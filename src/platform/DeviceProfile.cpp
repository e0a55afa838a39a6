#include "platform/DeviceProfile.h"

#include <array>

namespace tovaris {
namespace {

// In the order of DeviceKind. The game knows its desktop build by the word "Windows".
const std::array<DeviceProfile, 4> PROFILES{{
    {DeviceKind::desktop, "desktop", "Windows 10", "Tovaris Windows", "Desktop", 640, 1120, 1},
    {DeviceKind::iphone, "iphone", "iPhone OS 16.4 iPhone14,7", "Tovaris iOS", "iPhone14,7", 1170, 2320, 3},
    {DeviceKind::ipad, "ipad", "iPadOS 16.4 iPad7,11", "Tovaris iOS", "iPad7,11", 1536, 2048, 2},
    {DeviceKind::android, "android", "Linux 5.10.0", "Android Linux", "Phone", 1080, 2040, 2.625},
}};

}  // namespace

const DeviceProfile& DeviceProfile::of(DeviceKind kind) {
    return PROFILES.at(static_cast<size_t>(kind));
}

std::optional<DeviceKind> DeviceProfile::named(std::string_view name) {
    for (const auto& profile : PROFILES) {
        if (profile.name == name) return profile.kind;
    }
    return std::nullopt;
}

}  // namespace tovaris
