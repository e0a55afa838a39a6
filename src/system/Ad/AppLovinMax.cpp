// The mediation controller: start-up, the banner and the rectangle. The videos are in AppLovinMaxVideo.cpp.

#include "system/Ad/AppLovinMax.h"

#include <fmt/format.h>

#include <algorithm>

#include "Main.h"
#include "extensions/MaxExtension.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/http/Form.h"
#include "system/MainShori.h"
#include "system/services/ApiHelper.h"

namespace tovaris {
namespace {

constexpr int API_TIMEOUT_SEC = 10;
constexpr int API_RETRY_SEC = 5;

// The key joins the stem and the platform: "ban" gives max_ban_ios on iOS and max_ban_and
// everywhere else, Windows included. A key that is not in the reply gives an empty id.
std::string unitId(const FormFields& fields, std::string_view stem) {
    const std::string key = fmt::format("max_{}_{}", stem, Device::isIos() ? "ios" : "and");
    const auto found = std::ranges::find(fields, key, &FormFields::value_type::first);
    return found == fields.end() ? std::string() : found->second;
}

/// The measures of the screen along one axis.
struct Axis {
    // toDevicePixels reads this and the two pixel sizes off iOS, and the reported and visible
    // sizes on iOS.
    double designSize;    ///< in stage units
    double reportedSize;  ///< in stage units
    double visibleSize;   ///< in stage units
    double screenPixels;
    double windowPixels;
};

/// The native half takes whole pixels; every step cuts its fraction.
int toDevicePixels(int position, const Axis& axis, double scale) {
    const auto whole = [](double value) { return static_cast<int>(value); };
    // Here the margin is added in stage units, before scaling. With position 100, visible size
    // 700, reported size 640 and scale 1.5, the margin is 30 and the result 130 * 1.5 = 195.
    if (Device::isIos()) return whole(whole(position + (axis.visibleSize - axis.reportedSize) / 2) * scale);

    // Here scaling comes first and the margins are in pixels. With position 101, scale 1.5, design
    // size 640 and a screen of 1200, 151.5 is cut to 151 and the margin (1200 - 960) / 2 = 120
    // gives 271.
    const int onScreen = whole(whole(position * scale) + (axis.screenPixels - axis.designSize * scale) / 2);
    // Turns the place on the screen into one in the window, taken as centred: with 1200 screen and
    // 1100 window pixels, 271 becomes 221.
    return whole(onScreen - (axis.screenPixels - axis.windowPixels) / 2);
}

}  // namespace

AppLovinMax::AppLovinMax(AdManager& facade, bool debugLog, IFLogger* sink)
    : SystemBaseClass("AppLovinMax", debugLog, sink), adManager(facade) {
    logInfo(fmt::format("Version: {}, Extension: {}", VERSION, MaxExtension::extensionVersion()));
    isSupportedPlatform = Device::isIos() || Device::isAndroid() || Device::isWindows();
    // An unsupported platform gets no apiHelper and sends no request; initSDK turns back on the
    // same flag.
    if (!isSupportedPlatform) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    apiHelper = std::make_unique<ApiHelper>("AppLovinMax_API");
    apiHelper->successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    apiHelper->setUrl(fmt::format("https://{}/api_v1/get_max.php?app_id={}", main->domain, Main::appID), true,
                      API_TIMEOUT_SEC, API_RETRY_SEC);
    apiHelper->sendRequest();
}

AppLovinMax::~AppLovinMax() = default;

void AppLovinMax::apiSuccessHandler(const std::string& reply) {
    // These replies end the start-up without a retry. isCompletedApi stays false, so initSDK goes
    // no further than its checks.
    if (reply.empty() || reply == "&chd=0")
        return logWarning("apiSuccessHandler() @ 取得データが空のため終了。");

    const auto fields = decodeForm(reply);
    if (!fields) {
        // Unlike an empty reply, one that cannot be decoded is asked for again.
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        return apiHelper->retryRequest();
    }
    adUnitIdRV = unitId(*fields, "re");
    adUnitIdIS = unitId(*fields, "in");
    adUnitIdBN = unitId(*fields, "ban");
    adUnitIdMR = unitId(*fields, "rec");
    // One id is enough to go on; the SDK is given up only when all four are empty.
    if ((adUnitIdRV + adUnitIdIS + adUnitIdBN + adUnitIdMR).empty()) {
        return logWarning("apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
    }
    // Must be set before initSDK, which turns back without it.
    isCompletedApi = true;
    initSDK();
    apiHelper->dispose();
}

// The identifier and the ad unit ids may arrive in either order. Each arrival calls initSDK, and
// the one that completes the pair starts the SDK; a later identifier starts it afresh.
void AppLovinMax::setIDFA(const std::string& identifier) {
    idfa = identifier;
    initSDK();
}

void AppLovinMax::onActivate() {
    SystemBaseClass::onActivate();
    // The helper is absent on an unsupported platform, and the loaders exist only once the SDK has
    // started and their ad unit was usable.
    if (apiHelper) apiHelper->onActivate();
    if (interstitialLoader) interstitialLoader->onActivate();
    if (rewardLoader) rewardLoader->onActivate();
}

void AppLovinMax::initSDK() {
    logInfo(fmt::format("initSDK() @ IDFA:{}, IS:{}, RV:{}, BN:{}, MR:{}", idfa.value_or("null"), adUnitIdIS,
                        adUnitIdRV, adUnitIdBN, adUnitIdMR));
    if (!isSupportedPlatform) return;
    if (!idfa) return logInfo("initSDK() @ スキップ: IDFA を取得できていない。");
    if (!isCompletedApi) return logInfo("initSDK() @ スキップ: サーバーから AdUnitId を取得できていない。");

    // A repeated start must not leave the old extension and its loaders running beside the new
    // ones.
    dropExtension();
    try {
        extension = std::make_unique<MaxExtension>(runtime().stage());
        // Connected before initialize, so that the event that leads to didInitializeSdk is not
        // missed.
        extensionEvents = extension->events.connect([this](const MaxEvent& event) { handleEvent(event); });
        extension->initialize(isEnabledDebugLog);
        logInfo("initSDK() @ SDK 初期化開始...");
    } catch (const std::exception& error) {
        // Leaves no half-started extension behind; a later initSDK can try again from nothing.
        dropExtension();
        logError(fmt::format("initSDK() @ SDK 初期化失敗:{}", error.what()));
    }
}

void AppLovinMax::dropExtension() {
    // The loaders go too: the answer to a load that is under way would never come.
    interstitialLoader.reset();
    // Both loaders were given the extension when they were made, so they are released before it.
    rewardLoader.reset();
    isInitializedSDK = false;
    isLoadedMRec = false;
    if (extension) extension->dispose();
    extension.reset();
}

void AppLovinMax::handleEvent(const MaxEvent& event) {
    logDebug(
        fmt::format("{}() @ AdUnitID:{}, AdNetwork:{}, Placement:{}, CreativeId:{}, DspName:{}, Error:{} {}",
                    event.type, event.adUnitID, event.adNetworkName, event.placement, event.creativeId,
                    event.dspName, event.errorCode, event.errorMessage));
    // Event types not named below are only logged.
    if (event.type == MaxEvent::DID_INITIALIZE_SDK) return didInitializeSdk();
    if (event.type == MaxEvent::DID_LOAD) return loadAnswered(event.adUnitID, true);
    if (event.type == MaxEvent::DID_FAIL_TO_LOAD) return loadAnswered(event.adUnitID, false);
    if (event.type == MaxEvent::DID_CLICK) return didClick(event);
    if (event.type == MaxEvent::DID_REWARD_USER) return didRewardUser();
    if (event.type == MaxEvent::DID_HIDE) return didHide(event);
    if (event.type == MaxEvent::DID_FAIL_TO_DISPLAY) return didFailToDisplay(event);
}

void AppLovinMax::didInitializeSdk() {
    isInitializedSDK = true;
    // Each ad unit is set up on its own, so an unusable one does not hold back the others.
    if (isUsable(adUnitIdIS)) {
        extension->initInterstitialAd(adUnitIdIS);
        interstitialLoader.emplace(AdType::INTERSTITIAL_VIDEO, *extension, logger).load();
    }
    if (isUsable(adUnitIdRV)) {
        extension->initRewardedAd(adUnitIdRV);
        rewardLoader.emplace(AdType::REWORDED_VIDEO, *extension, logger).load();
    }
    if (isUsable(adUnitIdBN)) {
        // Created and hidden at once: the banner appears when showBanner is called, not when the
        // SDK is ready. The rectangle below does the same.
        extension->createBanner(adUnitIdBN, MaxAdViewPosition::BOTTOM_CENTER);
        hideBanner();
    }
    if (isUsable(adUnitIdMR)) {
        extension->createMRec(adUnitIdMR);
        hideMRec();
    }
}

void AppLovinMax::loadAnswered(const std::string& adUnitId, bool success) {
    if (!isUsable(adUnitId)) return;
    if (adUnitId == adUnitIdIS) {
        interstitialLoader->loadAnswered(success);
    } else if (adUnitId == adUnitIdRV) {
        rewardLoader->loadAnswered(success);
    } else if (adUnitId == adUnitIdMR) {
        // A failed load clears the flag again. After a successful one the last width and centre
        // are sent once more.
        isLoadedMRec = success;
        if (success) updateMRecPosition();
    }
}

bool AppLovinMax::checkUsable(const std::string& adUnitId, std::string_view operation) const {
    if (!isUsable(adUnitId)) logWarning(fmt::format("{}() @ 利用不可", operation));
    return isUsable(adUnitId);
}

void AppLovinMax::showBanner() {
    if (checkUsable(adUnitIdBN, "showBanner")) extension->showBanner(adUnitIdBN);
}

void AppLovinMax::hideBanner() {
    if (checkUsable(adUnitIdBN, "hideBanner")) extension->hideBanner(adUnitIdBN);
}

void AppLovinMax::showMRec(double width, int x, int y) {
    if (!checkUsable(adUnitIdMR, "showMRec")) return;

    const MainShori& screen = *MainShori::instance();
    const Stage& stage = runtime().stage();
    const Axis across{Main::stageWidth, static_cast<double>(stage.stageWidth()), screen.originalDisplayWidth,
                      screen.screenResolutionX, screen.STAGE_WIDTH};
    const Axis down{Main::stageHeight, static_cast<double>(stage.stageHeight()), screen.originalDisplayHeight,
                    screen.screenResolutionY, screen.STAGE_HEIGHT};
    // The width goes out as a share of the display width, so 300 on a display of 600 is sent as
    // 0.5.
    pctMrecWidth = width / main->displayWidth;
    mrecCenterX = toDevicePixels(x, across, screen.screenScale);
    mrecCenterY = toDevicePixels(y, down, screen.screenScale);
    // The place is sent before the rectangle is shown, or it could appear where it last stood.
    updateMRecPosition();
    extension->showMRec(adUnitIdMR);
}

void AppLovinMax::hideMRec() {
    if (checkUsable(adUnitIdMR, "hideMRec")) extension->hideMRec(adUnitIdMR);
}

// Does no check of its own: callers make sure first that the rectangle's ad unit is usable.
void AppLovinMax::updateMRecPosition() {
    extension->updateMRecPosition(adUnitIdMR, pctMrecWidth, mrecCenterX, mrecCenterY);
}

}  // namespace tovaris
