/*
 * Connects the Tenjin SDK once two conditions hold: the server's reply has enabled it, and
 * setIDFA() has been called. They can come in either order, so both paths end in connect(), which
 * returns early until the second one arrives. Apart from this, on iOS, it registers the app for ad
 * network attribution and counts the starts of the first day as the conversion value.
 */
#include "system/services/MyTenjin.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "Main.h"
#include "extensions/TenjinExtension.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "system/services/ApiHelper.h"

namespace tovaris {
namespace {

constexpr const char* API_KEY = settings::ATTRIBUTION_KEY;
constexpr int API_TIMEOUT_SEC = 10;
constexpr int API_RETRY_SEC = 10;
// One day in milliseconds, 86,400,000, the unit in which countStart() compares its times.
constexpr std::int64_t CONVERSION_WINDOW_MS = 24 * 60 * 60 * 1000;
constexpr std::int64_t NEVER = -1;

}  // namespace

MyTenjin::MyTenjin(bool debugLog) : SystemBaseClass("MyTenjin", debugLog) {
    logInfo(fmt::format("Version: {}, Extension: {}", VERSION, TenjinExtension::extensionVersion()));
    isSupportedPlatform = TenjinExtension::isSupported();
    if (!isSupportedPlatform) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    extension = std::make_unique<TenjinExtension>();
    extension->initialize(API_KEY);
    extension->setAppStoreType(TenjinAppStoreType::GOOGLEPLAY);
    requestSwitch();
}

// Defined here because the header only declares ApiHelper and TenjinExtension, and deleting them
// needs their full types.
MyTenjin::~MyTenjin() = default;

void MyTenjin::requestSwitch() {
    apiHelper = std::make_unique<ApiHelper>("Tenjin_API");
    apiHelper->successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    apiHelper->setUrl(fmt::format("https://{}/tenjin/get_tenjin_stat.php?app_id={}&os={}", main->domain,
                                  Main::appID, Device::osName()),
                      true, API_TIMEOUT_SEC, API_RETRY_SEC);
    apiHelper->sendRequest();
}

void MyTenjin::apiSuccessHandler(const std::string& reply) {
    if (reply.empty()) return logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
    // Any other text that is not empty switches the feature on.
    if (reply == "0") return logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
    try {
        isEnabled = true;
        // May do nothing yet if the identifier step is still open. The reply is not needed again,
        // as isEnabled stays set and setIDFA() makes the next attempt.
        connect();
        apiHelper->dispose();
    } catch (const std::exception& error) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        logError(error.what());
        apiHelper->retryRequest();
    }
}

void MyTenjin::setIDFA(const std::string&) {
    // An empty identifier opens this gate as well, so a failed request does not hold up the
    // connection.
    isFinishedIDFA = true;
    connect();
}

void MyTenjin::connect() {
    if (isConnected) return;
    if (!isEnabled) return logInfo("connect() @ セットアップが完了していないのでスキップ。");
    if (!isFinishedIDFA) return logInfo("connect() @ IDFA を取得できていないのでスキップ。");
    logInfo("connect() @ Tenjin 接続。");
    extension->connect();
    // Set only after the SDK call has returned: if that throws, the retried request can reach the
    // call again.
    isConnected = true;
}

void MyTenjin::registerAppForAdNetworkAttribution() {
    if (!Device::isIos()) return;
    try {
        countStart();
    } catch (const std::exception& error) {
        logError("setUp() @ セットアップ処理でエラーが発生しました。");
        logError(error.what());
    }
}

void MyTenjin::countStart() {
    const std::int64_t now = runtime().now();
    std::int64_t first = getFromDB("tenjinFirstTime", NEVER).toInt64();
    if (first == NEVER) {
        logInfo("RegisterAppForAdNetworkAttribution.");
        first = now;
        extension->registerAppForAdNetworkAttribution();
        // Stored after the registration, so that an exception there leaves no first time and the
        // next start registers again.
        setForDB("tenjinFirstTime", first);
    }
    // The first start has a difference of 0 and reports 1. A second one three hours later
    // (10,800,000 ms) reports 2; after more than a day nothing is sent.
    if (now - first > CONVERSION_WINDOW_MS) return;

    const int value = getFromDB("conversionValue", 0).toInt() + 1;
    logInfo(
        fmt::format("UpdateConversionValue. tenjinFirstTime:{}, now:{}, diff:{}", first, now, now - first));
    extension->updateConversionValue(value);
    setForDB("conversionValue", value);
}

}  // namespace tovaris
