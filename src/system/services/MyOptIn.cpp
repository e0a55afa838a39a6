/*
 * Runs the opt-in as a chain of callbacks. call() first settles the tracking question where iOS
 * has yet to ask it, requestIdfa() then fetches the identifier, and finishIdfaStep() hands the
 * result to the owner and starts the push step. The two completion flags decide when the whole is
 * over, and from then on call() returns at once.
 */
#include "system/services/MyOptIn.h"

#include <fmt/format.h>

#include "Main.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "platform/native/NativeExtensions.h"
#include "platform/native/Tracking.h"
#include "system/MainShori.h"
#include "system/services/KsPushIOS.h"
#include "system/services/MyPushNotifications.h"

namespace tovaris {
namespace {

constexpr int DUMMY_IDFA_DELAY_MS = 1000;

Tracking& tracking() {
    return runtime().service<Tracking>();
}

}  // namespace

MyOptIn::MyOptIn(IdfaCallback onIdfa, bool debugLog, IFLogger* sink)
    : SystemBaseClass("MyOptIn", debugLog, sink), idfaCallback(std::move(onIdfa)) {
    logInfo(fmt::format("Extension: {}", STAND_IN_VERSION));
    isSupportedPlatform = tracking().isSupported() || Device::isWindows();
    if (!isSupportedPlatform) logInfo("この端末はサポートされていません。");
}

// Defined here, where KsPushIOS.h is included: the header only declares that class, and a
// unique_ptr needs the full type to delete it.
MyOptIn::~MyOptIn() = default;

void MyOptIn::call(std::function<void()> onCompletion) {
    if (optInCompleted()) return;
    logInfo("call() @ オプトイン実行");
    completionCallback = std::move(onCompletion);
    if (!Device::isIos() || tracking().authorisation() != TrackingAuthorisation::notDetermined) {
        return requestIdfa();
    }
    // Connected before the question is asked, so that a quick answer is not missed.
    authorisationListener = tracking().authorisationChanged.connect([this] {
        // One answer is enough; a later change of the authorisation would otherwise run the
        // identifier step again.
        authorisationListener.disconnect();
        requestIdfa();
    });
    tracking().requestAuthorisation();
}

void MyOptIn::requestIdfa() {
    if (Device::isWindows()) {
        idfaRequest = runtime().after(DUMMY_IDFA_DELAY_MS, [this] { idfaReceived("Dummy_IDFA"); });
        return;
    }
    idfaRequest = tracking().requestIdentifier([this](const std::optional<AdvertisingId>& id) {
        if (id) return idfaReceived(id->identifier);
        logError("IDFAErrorHandler() @ IDFA 取得エラー");
        // A failure moves the chain on too, or the push step would never start.
        finishIdfaStep("");
    });
}

void MyOptIn::idfaReceived(const std::string& idfa) {
    logInfo("IDFACompleteHandler() @ IDFA: " + idfa);
    finishIdfaStep(idfa);
}

void MyOptIn::finishIdfaStep(const std::string& idfa) {
    logInfo("IDFA_COMPLETE @ IDFA 処理完了");
    // Must be set before the push step: register_() answers before it returns, and
    // checkCompletion() then needs both flags.
    idfaCompletion = true;
    idfaCallback(idfa);
    optInPushNotification();
}

void MyOptIn::optInPushNotification() {
    logInfo("optInPushNotification()");
    MainShori::instance()->pushNotification->register_([this](bool success) {
        logInfo(fmt::format("PUSH_COMPLETE @ プッシュ通知処理完了 => success: {}", success));
        // A false result also counts as done; success only goes to the log.
        pushCompletion = true;
        checkCompletion();
    });
    if (!Device::isIos() || getFromDB("pushFlg", 0).toInt() == 1) return;

    pushRegistration =
        std::make_unique<KsPushIOS>(main->push_app_id, main->push_client_id, main->push_domain);
    pushRegistration->_regist();
    setForDB("pushFlg", 1, true);
}

void MyOptIn::checkCompletion() {
    if (!optInCompleted()) return;
    logInfo("ALL_COMPLETE @ オプトイン処理完了");
    if (completionCallback) completionCallback();
}

}  // namespace tovaris
