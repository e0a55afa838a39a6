/*
 * Wraps the local notification service: initialize turns it on, and the notices it raises are
 * logged by handleNotice. The flag _useNotification is set only on a supported platform, and
 * cancelling and disposing leave the service alone without it. So both may be called whether or
 * not initialize succeeded.
 */
#include "system/services/MyNotifications.h"

#include <fmt/format.h>

#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeExtensions.h"
#include "system/Utils/SysUtil.h"

namespace tovaris {
namespace {

LocalNotifications& notifications() {
    return runtime().service<LocalNotifications>();
}

}  // namespace

MyNotifications::MyNotifications() : SystemBaseClass("MyNotifications") {
    logInfo(fmt::format("Extension: {}", STAND_IN_VERSION));
    isSupportedPlatform = notifications().isSupported();
    if (!isSupportedPlatform) logInfo("この端末はサポートされていません。");
}

void MyNotifications::initialize(bool notificationsWhenActive) {
    if (!isSupportedPlatform) return logWarning("init() @ この端末はサポートされていません。");

    logInfo(fmt::format("init() @ ローカル通知を有効にします。notificationsWhenActive: {}",
                        notificationsWhenActive));
    _useNotification = true;
    // The listener is connected before setup, so that a notice raised during setup is not missed.
    noticeListener =
        notifications().noticed.connect([this](const NotificationNotice& notice) { handleNotice(notice); });
    notifications().setup(notificationsWhenActive, {{"app_channel", "アプリからのお知らせ"}});
}

void MyNotifications::cancelReservedNotifications() {
    if (!_useNotification) return logDebug("cancelReservedNotifications() @ 未使用のためスキップ。");
    notifications().cancelAll();
    // The badge number is reset on Android only; elsewhere just the notifications are cancelled.
    if (Device::isAndroid()) notifications().setBadgeNumber(0);
}

void MyNotifications::dispose() {
    if (_useNotification) {
        // Clearing the flag first makes a second call skip the service, while exit() runs each
        // time.
        _useNotification = false;
        noticeListener.disconnect();
        notifications().dispose();
    }
    exit();
}

// What notice.detail holds depends on the kind: for an action it is logged as the action, for a
// change of authorisation it is the whole message.
void MyNotifications::handleNotice(const NotificationNotice& notice) {
    using Kind = NotificationNotice::Kind;
    const std::string facts =
        fmt::format("state: {}, startup: {}, id: {}", notice.applicationState, notice.startup, notice.id);
    switch (notice.kind) {
        case Kind::authorisationChanged: logInfo("authorisationChanged() @ " + notice.detail); break;
        case Kind::action: logInfo(fmt::format("action() @ {}, action: {}", facts, notice.detail)); break;
        case Kind::groupSelected:
            logInfo("groupSelected() @ " + facts);
            // A group stands for several notifications, so each payload gets a line of its own.
            for (const auto& payload : notice.payloads) logInfo("groupSelected() @ payload: " + payload);
            break;
        case Kind::received:
        case Kind::selected:
            logInfo("notification() @ " + facts);
            // Received and selected notices are treated alike: what counts is whether the notice
            // started the app. One that comes while the app is running is logged and sends no
            // event.
            if (notice.startup) {
                logInfo("notification() @ 通知からアプリが起動されました。");
                SysUtil::sendEvent("SYS_StartupFromNotification");
            }
            break;
    }
}

}  // namespace tovaris
