/*
 * Requests a video through the extension and retries after a failure. load() marks a request as
 * open and only loadAnswered() closes it, so each request needs its answer before another can
 * start. A failure sets a timer, or during a suspension a flag that onActivate() turns into a new
 * load.
 */
#include "system/Ad/VideoAdLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Main.h"
#include "extensions/MaxExtension.h"
#include "platform/Runtime.h"

namespace tovaris {
namespace {

constexpr int MAX_DOUBLINGS = 4;

}  // namespace

VideoAdLoader::VideoAdLoader(AdType kind, MaxExtension& adExtension, IFLogger* sink)
    : SystemBaseClass("AppLovinMax", false, sink),
      isRewarded(kind == AdType::REWORDED_VIDEO),
      extension(adExtension) {}

bool VideoAdLoader::inStock() const {
    return isRewarded ? extension.isReadyRewardedAd() : extension.isReadyInterstitialAd();
}

void VideoAdLoader::load() {
    if (inStock() || isLoading || retryTimer.connected()) return;
    isLoading = true;
    if (isRewarded) {
        extension.loadRewardedAd();
    } else {
        extension.loadInterstitialAd();
    }
}

void VideoAdLoader::loadAnswered(bool success) {
    isLoading = false;
    if (!success) return scheduleRetry();
    retryAttempt = 0;
    retryTimer.disconnect();
}

void VideoAdLoader::onActivate() {
    SystemBaseClass::onActivate();
    if (std::exchange(isSuspendedLoad, false)) load();
}

void VideoAdLoader::scheduleRetry() {
    if (holdIfSuspended()) return;
    ++retryAttempt;
    // The attempt is counted first, so the first failure shifts by 1 and gives 2000 ms; the cap
    // stops the shift at 16000.
    const int delay = 1000 << std::min(MAX_DOUBLINGS, retryAttempt);
    logInfo(fmt::format(
        "{}の読み込み再試行. (試行回数:{}, 遅延:{}ミリ秒)",
        isRewarded ? "retryLoadRewardedAd() @ リワード" : "retryLoadInterstitial() @ インタースティシャル",
        retryAttempt, delay));
    retryTimer = runtime().after(delay, [this] {
        // load() returns early while the timer is connected, so it is released first.
        retryTimer.disconnect();
        if (!inStock() && !holdIfSuspended()) load();
    });
}

bool VideoAdLoader::holdIfSuspended() {
    if (main->chudanFlg()) isSuspendedLoad = true;
    return main->chudanFlg();
}

}  // namespace tovaris
