/*
 * Writes each request to the runtime's console through log, which puts a common tag in front;
 * nothing is kept between calls, and noticed is not emitted here.
 */
#include "platform/native/LocalNotifications.h"

#include <fmt/format.h>

#include "platform/Runtime.h"

namespace tovaris {

bool LocalNotifications::isSupported() const {
    return runtime_.device().kind != DeviceKind::desktop;
}

// Writes one line for the setup, then one for each channel in the order given.
void LocalNotifications::setup(bool presentWhenActive, const std::vector<NotificationChannel>& channels) {
    log(fmt::format("setup {}", presentWhenActive));
    for (const auto& channel : channels) log(fmt::format("channel {} {}", channel.id, channel.name));
}

void LocalNotifications::cancelAll() {
    log("cancelAll");
}

void LocalNotifications::setBadgeNumber(int number) {
    log(fmt::format("badge {}", number));
}

void LocalNotifications::dispose() {
    log("dispose");
}

void LocalNotifications::log(const std::string& request) const {
    runtime_.log("[NotificationStandIn] " + request);
}

}  // namespace tovaris
