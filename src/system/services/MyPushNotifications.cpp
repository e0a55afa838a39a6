/*
 * Stands in for a push service that is off: the constructor checks and logs platform support, and
 * the other methods log that they were skipped.
 */
#include "system/services/MyPushNotifications.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/native/NativeExtensions.h"
#include "platform/native/RemoteNotifications.h"

namespace tovaris {

MyPushNotifications::MyPushNotifications() : SystemBaseClass("MyPushNotifications") {
    logInfo(fmt::format("Extension: {}", STAND_IN_VERSION));
    isSupportedPlatform = runtime().service<RemoteNotifications>().isSupported();
    if (!isSupportedPlatform) logWarning("この端末はサポートされていません。");
}

void MyPushNotifications::initialize() {
    logInfo("initialize() @ プッシュ通知は無効のためスキップ。");
}

void MyPushNotifications::register_(const std::function<void(bool)>& onCompletion) {
    logInfo("register() @ プッシュ通知は無効のためスキップ。");
    // Runs before register_() returns, so a caller must have its own state ready first.
    onCompletion(false);
}

void MyPushNotifications::checkAuthStatusUpdate() {
    logDebug("checkAuthStatusUpdate() @ プッシュ通知は無効のためスキップ。");
}

}  // namespace tovaris
