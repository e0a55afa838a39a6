/*
 * Passes the permission question to the alert and, on consent, emits a freshly made token; a
 * refusal emits nothing, and neither answer is remembered.
 */
#include "platform/native/RemoteNotifications.h"

#include "platform/Runtime.h"

namespace tovaris {
namespace {

std::string makeToken(Runtime& runtime) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string token(64, '0');
    // The cast rounds down, so a random number from 0 up to but not including 1 picks one of the
    // 16 digits: 0.5 gives index 8.
    for (char& digit : token) digit = DIGITS[static_cast<size_t>(runtime.random() * DIGITS.size())];
    return token;
}

}  // namespace

bool RemoteNotifications::isSupported() const {
    return runtime_.device().kind != DeviceKind::desktop;
}

bool RemoteNotifications::hasSupportedStyles() const {
    const DeviceKind kind = runtime_.device().kind;
    return kind == DeviceKind::iphone || kind == DeviceKind::ipad;
}

void RemoteNotifications::subscribe() {
    alert_.ask("“Tovaris”からの\n通知を許可しますか？", "アプリからのお知らせが\n届くようになります。",
               [this](bool allowed) {
                   if (allowed) tokenReceived.emit(makeToken(runtime_));
               });
}

}  // namespace tovaris
