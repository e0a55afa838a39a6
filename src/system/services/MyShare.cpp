/*
 * Opens the system's share sheet and pauses the app around it. shareStrImage() deactivates the
 * app, and the closed listener connected in the constructor activates it again, whether or not
 * anything was shared.
 */
#include "system/services/MyShare.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/native/NativeExtensions.h"
#include "platform/native/ShareSheet.h"
#include "system/MainShori.h"

namespace tovaris {

MyShare::MyShare() : SystemBaseClass("MyShare") {
    logInfo(fmt::format("Version: {}, Extension: {}", VERSION, STAND_IN_VERSION));
    auto& sheet = runtime().service<ShareSheet>();
    isSupportedPlatform = sheet.isSupported();
    if (!isSupportedPlatform) {
        logInfo("この端末はサポートされていません。");
        // Leaves the listeners unconnected; shareStrImage() tests the same flag, so the app is not
        // paused without a listener to wake it.
        return;
    }
    completedListener = sheet.completed.connect([this] { logDebug("completed"); });
    closedListener = sheet.closed.connect([this] {
        logDebug("closed");
        MainShori::instance()->activate();
    });
}

void MyShare::shareStrImage(const std::string& message, const Ref<BitmapData>& image,
                            const std::string& url) {
    logDebug(
        fmt::format("shareStrImage() @ message: {}, image: {}, url: {}", message, image != nullptr, url));
    if (!isSupportedPlatform) return logInfo("この端末はサポートされていません。");

    // Comes before open(), so that a closed notice cannot arrive ahead of the pause it has to end.
    MainShori::instance()->deactivate();
    try {
        runtime().service<ShareSheet>().open(message, image, url);
    } catch (const std::exception& error) {
        logError("toShare でERROR発生");
        logError(error.what());
        MainShori::instance()->activate();  // No sheet has opened, so no closed notice would end the pause.
    }
}

}  // namespace tovaris
