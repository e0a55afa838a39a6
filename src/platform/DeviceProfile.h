#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovaris {

enum class DeviceKind { desktop, iphone, ipad, android };

// What the platform reports about the device that it plays.
struct DeviceProfile {
    DeviceKind kind;
    std::string name;  // as given to --device
    std::string os;
    std::string manufacturer;
    std::string model;
    int screenWidth;  // in device pixels: the part of the screen that the system leaves to an app
    int screenHeight;
    double density;  // device pixels per point of the system's own views

    static const DeviceProfile& of(DeviceKind kind);
    static std::optional<DeviceKind> named(std::string_view name);
};

}  // namespace tovaris
