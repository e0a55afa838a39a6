// The ad facade: review mode, the banner and the rectangle, the videos and the counters.
// The overlays (static interstitial, own ads) are in AdManagerOverlays.cpp.

#include "system/Ad/AdManager.h"

#include <fmt/format.h>

#include <utility>

#include "Main.h"
#include "lib/InterAdMC.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "system/Ad/AppLovinMax.h"
#include "system/MainShori.h"
#include "system/services/ApiHelper.h"
#include "system/services/MyAnalytics.h"

namespace tovaris {
namespace {

constexpr std::string_view SINSA_MARKER = "sinsei_v_no=";
constexpr int SINSA_TIMEOUT_SEC = 30;
constexpr int SINSA_RETRY_SEC = 30;

std::int64_t nowSeconds() {
    return runtime().now() / 1000;
}

}  // namespace

AdManager::AdManager(bool debugLog, IFLogger* sink)
    : SystemBaseClass("AdManager", debugLog, sink),
      maxAd(std::make_unique<AppLovinMax>(*this, debugLog, sink)),
      lastCMTime(nowSeconds()),
      lastRewardedVideoAdTime(runtime().now()) {
    checkSinsaMode();
}

AdManager::~AdManager() = default;

void AdManager::setIDFA(const std::string& identifier) {
    if (idfa == identifier) return;
    idfa = identifier;
    maxAd->setIDFA(identifier);
}

void AdManager::onActivate() {
    SystemBaseClass::onActivate();
    maxAd->onActivate();
    if (const auto report = std::exchange(heldReport, nullptr)) report();
}

void AdManager::checkSinsaMode() {
    if (!Device::isIos()) return logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");

    sinsaApi = std::make_unique<ApiHelper>("SinsaCheckApi", true);
    sinsaApi->successHandler = [this](const std::string& reply) { sinsaApiSuccessHandler(reply); };
    sinsaApi->setUrl(fmt::format("https://{}/api_v1/get_shinsei.php?app_id={}", main->domain, Main::appID),
                     true, SINSA_TIMEOUT_SEC, SINSA_RETRY_SEC);
    sinsaApi->sendRequest();
}

void AdManager::sinsaApiSuccessHandler(std::string reply) {
    const size_t marker = reply.find(SINSA_MARKER);
    if (marker == std::string::npos) {
        // When in doubt, a reviewer must not meet an advertisement.
        logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
        _isSinsaMode = true;
    } else {
        _isSinsaMode = reply.erase(marker, SINSA_MARKER.size()) == MainShori::instance()->vNo;
    }
    logInfo(fmt::format("sinsaApiSuccessHandler() @ 審査モードは {} です。", _isSinsaMode ? "ON" : "OFF"));
    if (!adsAllowed()) setHouchiOn(false);
    sinsaApi->dispose();
}

bool AdManager::isNoAdMode() const {
    return getFromDB("noad").toNumber() == 1;
}

void AdManager::showFooter() {
    if (!adsAllowed()) return;
    _isShownFooter = true;
    if (!_is_disp_interAdMC()) maxAd->showBanner();
}

void AdManager::closeFooter() {
    _isShownFooter = false;
    maxAd->hideBanner();
}

void AdManager::showRectan(const DisplayObject* target) {
    openSlot(pageSlot, target);
}

void AdManager::closeRectan() {
    closeSlot(pageSlot, interAdSlot);
}

void AdManager::showInterAdRectan(const DisplayObject* target) {
    openSlot(interAdSlot, target);
}

void AdManager::closeInterAdRectan() {
    closeSlot(interAdSlot, pageSlot);
}

void AdManager::openSlot(MRecSlot& slot, const DisplayObject* target) {
    if (!adsAllowed()) return;
    if (target) {
        const Point origin = target->localToGlobal({});
        slot.width = target->width();
        slot.center = {origin.x + slot.width / 2, origin.y + target->height() / 2};
    }
    slot.wanted = true;
    // While the static interstitial holds the one rectangle, the page's wish waits for its close.
    if (&slot == &pageSlot && interAdSlot.wanted) return;
    showMRecAt(slot);
}

void AdManager::closeSlot(MRecSlot& slot, const MRecSlot& other) {
    slot.wanted = false;
    if (other.wanted) {
        showMRecAt(other);
    } else {
        maxAd->hideMRec();
    }
}

void AdManager::showMRecAt(const MRecSlot& slot) {
    maxAd->showMRec(slot.width, static_cast<int>(slot.center.x), static_cast<int>(slot.center.y));
}

void AdManager::hideAllAds() {
    maxAd->hideBanner();
    maxAd->hideMRec();
}

void AdManager::unHideAllAds() {
    // A banner or rectangle over our own full-screen ad or app wall, or over a suspended app, would take the
    // touches meant for what is open; the overlay un-hides them when it closes, the resume when it comes.
    if (main->chudanFlg() || _is_disp_jishaZengamen() || _is_disp_jishaWall()) return;
    if (interAdSlot.wanted) return showMRecAt(interAdSlot);
    if (_isShownFooter) maxAd->showBanner();
    if (pageSlot.wanted) showMRecAt(pageSlot);
}

void AdManager::closeAllAdsAndJisha() {
    // Each overlay un-hides the ads as it goes, so the banner and the rectangle come last.
    _stop_jishaZengamen();
    _stop_jishaWall();
    _stop_interAdMC();
    closeFooter();
    closeRectan();
}

bool AdManager::isReadyInterAdRectan() const {
    return maxAd->isReadyMRec() && adsAllowed();
}

bool AdManager::isReadyInterstitial() {
    return maxAd->isReadyInterstitial();
}

bool AdManager::isReadyRewardedAd() {
    return maxAd->isReadyRewardedAd();
}

bool AdManager::isPlayingVideoAd() const {
    return maxAd->isPlayingVideoAd();
}

void AdManager::playInterstitial(std::string eventTag, VideoCallback callback, InterAdType type) {
    logInfo("playInterstitial() @ インステ再生開始。Event:" + eventTag);
    eventName = std::move(eventTag);
    videoFinishedCallback = std::move(callback);
    rewardEarnedCallback = nullptr;
    if (!maxAd->isReadyInterstitial()) return reportVideoResult(VideoAdResult::FAILED);
    callInterAdStartCallback(true, type);
    maxAd->playInterstitial();
}

void AdManager::playRewardedAd(std::string eventTag, VideoCallback callback,
                               std::function<void()> onWatched) {
    logInfo("playRewardedAd() @ リワード再生開始。Event:" + eventTag);
    eventName = std::move(eventTag);
    videoFinishedCallback = std::move(callback);
    rewardEarnedCallback = std::move(onWatched);
    isRewardGranted = false;
    if (!maxAd->isReadyRewardedAd()) return reportVideoResult(VideoAdResult::FAILED);
    maxAd->playRewardedAd();
}

void AdManager::finishedInterstitialCallback(VideoAdResult result) {
    logInfo(fmt::format("finishedInterstitialCallback() @ インステ終了。Result: {}", toString(result)));
    postVideoAdProcess();
    whenRunning([this, result] {
        if (result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED) sendVideoEvent("IS-");
        reportVideoResult(result);
    });
}

void AdManager::finishedRewardedAdCallback(VideoAdResult result) {
    logInfo(fmt::format("finishedRewardedAdCallback() @ リワード終了。Result: {}", toString(result)));
    const bool watched = result == VideoAdResult::FINISHED;
    if (watched) lastRewardedVideoAdTime = runtime().now();
    postVideoAdProcess();
    if (watched) rewardGrantedCallback();
    whenRunning([this, result] { reportVideoResult(result); });
}

void AdManager::rewardGrantedCallback() {
    // A player who has left hears the result only on the return, but a phone may end a game in the
    // background without a word: what the video earned is saved now. The event comes first, as it would
    // before the result, and waits in the analytics queue, which sends nothing while the app is away.
    if (std::exchange(isRewardGranted, true)) return;
    sendVideoEvent("RV-");
    if (const auto earned = std::exchange(rewardEarnedCallback, nullptr)) earned();
}

void AdManager::tapVideoAdCallback() {
    logInfo("-------------------- VIDEO AD TAP --------------------");
}

void AdManager::preVideoAdProcess() {
    logInfo("-------------------- VIDEO AD START --------------------");
    _stop_jishaZengamen();
    _stop_jishaWall();
    _stop_interAdMC();
    MainShori::instance()->deactivate();
}

void AdManager::postVideoAdProcess() {
    logInfo("-------------------- VIDEO AD END --------------------");
    MainShori::instance()->activate();
}

void AdManager::whenRunning(std::function<void()> report) {
    // The app stays suspended when the player left before the video's end; a reward must not be shown
    // unseen. What it earned has been saved already, so a kill in the background takes nothing.
    if (main->chudanFlg()) {
        heldReport = std::move(report);
    } else {
        report();
    }
}

void AdManager::sendVideoEvent(const std::string& prefix) {
    if (eventName) MainShori::instance()->analytics->sendEvent(prefix + *eventName);
}

void AdManager::reportVideoResult(VideoAdResult result) {
    eventName.reset();
    rewardEarnedCallback = nullptr;
    // Taken out first, because the callback may ask for the next video.
    if (const auto callback = std::exchange(videoFinishedCallback, nullptr)) callback(result);
}

int AdManager::getLastInterSec() const {
    return static_cast<int>(nowSeconds() - lastCMTime);
}

int AdManager::getLastRewardVideoSec() const {
    return static_cast<int>((runtime().now() - lastRewardedVideoAdTime) / 1000);
}

void AdManager::resetInterAdCondition() {
    logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
    sceneChangeCount = 0;
    lastCMTime = nowSeconds();
    if (interAdMC) interAdMC->resetHouchiTime();
}

void AdManager::reset() {
    zengamenCnt = 0;
    resetInterAdCondition();
}

}  // namespace tovaris
