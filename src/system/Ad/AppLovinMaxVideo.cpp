// The mediation controller's videos: playing them, and the rules that decide a reward.

#include <fmt/format.h>

#include <utility>

#include "extensions/MaxExtension.h"
#include "platform/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/Ad/AppLovinMax.h"

namespace tovaris {
namespace {

/// Some networks send the reward notice only after the video has closed.
constexpr int LATE_REWARD_WAIT_MS = 1000;

}  // namespace

bool AppLovinMax::isReadyInterstitial() {
    if (!checkUsable(adUnitIdIS, "isReadyInterstitial")) return false;
    if (interstitialLoader->inStock()) return true;
    logWarning("isReadyInterstitial() @ インステ在庫なし");
    loadVideo(AdType::INTERSTITIAL_VIDEO);
    return false;
}

bool AppLovinMax::isReadyRewardedAd() {
    if (!checkUsable(adUnitIdRV, "isReadyRewardedAd")) return false;
    if (rewardLoader->inStock()) return true;
    loadVideo(AdType::REWORDED_VIDEO);
    return false;
}

void AppLovinMax::loadVideo(AdType kind) {
    if (playingVideoAdType == kind) return;
    if (kind == AdType::REWORDED_VIDEO) {
        if (checkUsable(adUnitIdRV, "loadRewardedAd")) rewardLoader->load();
    } else if (checkUsable(adUnitIdIS, "loadInterstitial")) {
        interstitialLoader->load();
    }
}

void AppLovinMax::playInterstitial() {
    if (!mayPlay(interstitialLoader, "playInterstitial")) return finishedVideoAd(VideoAdResult::FAILED);
    playingVideoAdType = AdType::INTERSTITIAL_VIDEO;
    adManager.willPlayInterstitialCallback();
    isGiveReward = false;
    _isPlayingVideoAd = true;
    extension->showInterstitialAd();
}

void AppLovinMax::playRewardedAd() {
    if (!mayPlay(rewardLoader, "playRewardedAd")) return finishedVideoAd(VideoAdResult::FAILED);
    playingVideoAdType = AdType::REWORDED_VIDEO;
    adManager.willPlayRewardedAdCallback();
    isGiveReward = false;
    _isPlayingVideoAd = true;
    rewardStartTime = runtime().millis();
    extension->showRewardedAd();
}

bool AppLovinMax::mayPlay(const std::optional<VideoAdLoader>& loader, std::string_view operation) {
    if (_isPlayingVideoAd) {
        logWarning(fmt::format("{}() @ 既に再生中のため再生不可", operation));
        return false;
    }
    return loader && loader->inStock();
}

void AppLovinMax::didClick(const MaxEvent& event) {
    if (!isVideoUnit(event.adUnitID)) return;
    isGiveReward = event.adUnitID == adUnitIdRV;
    adManager.tapVideoAdCallback();
}

void AppLovinMax::didRewardUser() {
    isGiveReward = true;
    logInfo("didRewardUser() @ リワード報酬が付与された。");
    if (rewardCallbackDelayTimer.connected()) adManager.rewardGrantedCallback();
}

void AppLovinMax::didHide(const MaxEvent& event) {
    checkForceGiveReward();
    if (!isVideoUnit(event.adUnitID)) return;
    if (event.adUnitID == adUnitIdIS) return finishedVideoAd(VideoAdResult::FINISHED);

    // The result waits a second for a late reward notice, and a player who leaves in it may find the game
    // ended by the phone: what a reward already granted earns is saved at the close, or when the notice
    // comes.
    if (isGiveReward) adManager.rewardGrantedCallback();
    rewardCallbackDelayTimer = runtime().after(LATE_REWARD_WAIT_MS, [this] {
        finishedVideoAd(isGiveReward ? VideoAdResult::FINISHED : VideoAdResult::CANCELED);
    });
}

void AppLovinMax::didFailToDisplay(const MaxEvent& event) {
    checkForceGiveReward();
    if (!isVideoUnit(event.adUnitID)) return;
    logError(fmt::format("didFailToDisplay() @ 動画の表示に失敗した。(AdNetwork: {})", event.adNetworkName));
    finishedVideoAd(isGiveReward ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
}

bool AppLovinMax::isVideoUnit(const std::string& adUnitId) const {
    return !adUnitId.empty() && (adUnitId == adUnitIdIS || adUnitId == adUnitIdRV);
}

void AppLovinMax::checkForceGiveReward() {
    const auto start = std::exchange(rewardStartTime, std::nullopt);
    if (!start || runtime().millis() - *start < FORCE_REWARDED_SEC * 1000) return;
    isGiveReward = true;
    logInfo(fmt::format("checkForceGiveReward() @ 再生開始から{}秒経過していたのでリワード報酬を付与した。",
                        FORCE_REWARDED_SEC));
}

void AppLovinMax::finishedVideoAd(VideoAdResult result) {
    _isPlayingVideoAd = false;
    const auto kind = std::exchange(playingVideoAdType, std::nullopt);
    if (!kind) return;
    // The facade resumes the app, so the next load starts in a running one.
    if (kind == AdType::REWORDED_VIDEO) {
        adManager.finishedRewardedAdCallback(result);
    } else {
        adManager.finishedInterstitialCallback(result);
    }
    loadVideo(*kind);
}

}  // namespace tovaris
