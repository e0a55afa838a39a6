/*
 * Sends each ad call to one of two back ends picked in the constructor: the opened native context
 * on a phone or a MaxStub on Windows. Both report through a status signal, which is parsed into a
 * MaxEvent and passed on through events. With neither, as on other platforms or after dispose(),
 * calls do nothing and those with a result return false.
 */
#include "extensions/MaxExtension.h"

#include <stdexcept>

#include "extensions/ExtensionSupport.h"
#include "extensions/stub/MaxStub.h"
#include "loomkit/core/Log.h"
#include "platform/Runtime.h"

namespace tovaris {

bool MaxExtension::isSupported() {
    return extensionSupport::isMobile() || extensionSupport::manufacturerContains("Windows");
}

std::string MaxExtension::extensionVersion() {
    return extensionSupport::version(EXTENSION_ID, CLASS_NAME);
}

MaxExtension::MaxExtension(Stage& stage, double stubAdScale) {
    // Returning here leaves both pointers null, the state that call() treats as nothing to do.
    if (!isSupported()) {
        Log::logInfo(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
        return;
    }
    if (extensionSupport::isMobile()) {
        context = runtime().service<NativeExtensions>().open(EXTENSION_ID);
        if (!context) throw std::runtime_error("Cannot open the extension " + std::string(EXTENSION_ID));
    } else {
        stub = std::make_unique<MaxStub>(stage, stubAdScale);
    }
    // One of the two exists by now, since a failed open has thrown. Listening from construction on
    // matters because the stub raises its notices inside the calls themselves, the first of them
    // in initialize().
    auto& status = stub ? stub->status : context->status;
    statusListener = status.connect([this](std::string_view code, std::string_view level) {
        // A notice without a code is dropped.
        if (!code.empty()) events.emit(MaxEvent::parse(code, level));
    });
}

// Defined here because the unique_ptr needs the complete MaxStub to delete it, and the header only
// declares that type.
MaxExtension::~MaxExtension() = default;

void MaxExtension::initialize(bool verboseLogging) {
    if (stub) return stub->initialize();
    call("VTRMaxInitializeSdk", {verboseLogging});
}

void MaxExtension::initInterstitialAd(const std::string& adUnitId) {
    if (stub) return stub->initInterstitialAd(adUnitId);
    call("VTRMaxInitInterstitialAd", {adUnitId});
}

bool MaxExtension::isReadyInterstitialAd() {
    return stub ? stub->isReadyInterstitialAd() : call("VTRMaxIsReadyInterstitialAd");
}

void MaxExtension::loadInterstitialAd() {
    // There is no stub branch: on the desktop the context is null, so this does nothing, and
    // readiness there depends on initialize() alone.
    call("VTRMaxLoadInterstitialAd");
}

bool MaxExtension::showInterstitialAd() {
    return stub ? stub->showInterstitialAd() : call("VTRMaxShowInterstitialAd");
}

void MaxExtension::initRewardedAd(const std::string& adUnitId) {
    if (stub) return stub->initRewardedAd(adUnitId);
    call("VTRMaxInitRewardedAd", {adUnitId});
}

bool MaxExtension::isReadyRewardedAd() {
    return stub ? stub->isReadyRewardedAd() : call("VTRMaxIsReadyRewardedAd");
}

void MaxExtension::loadRewardedAd() {
    call("VTRMaxLoadRewardedAd");
}

bool MaxExtension::showRewardedAd() {
    return stub ? stub->showRewardedAd() : call("VTRMaxShowRewardedAd");
}

void MaxExtension::createBanner(const std::string& adUnitId, MaxAdViewPosition position) {
    // The position is not passed on; the stub puts its banner at the bottom of the stage.
    if (stub) return stub->createBanner(adUnitId);
    call("VTRMaxCreateBanner", {adUnitId, std::string(getPosition(position))});
}

void MaxExtension::showBanner(const std::string& adUnitId) {
    if (stub) return stub->showBanner();
    call("VTRMaxShowBanner", {adUnitId});
}

void MaxExtension::hideBanner(const std::string& adUnitId) {
    if (stub) return stub->hideBanner();
    call("VTRMaxHideBanner", {adUnitId});
}

void MaxExtension::createMRec(const std::string& adUnitId) {
    if (stub) return stub->createMRec(adUnitId);
    call("VTRMaxCreateMRec", {adUnitId});
}

void MaxExtension::updateMRecPosition(const std::string& adUnitId, double widthFraction, int centerX,
                                      int centerY) {
    // The stub has a single rectangle, so it needs no unit id here or in the show and hide calls.
    if (stub) return stub->updateMRecPosition(widthFraction, centerX, centerY);
    call("VTRMaxUpdateMRecPosition", {adUnitId, widthFraction, centerX, centerY});
}

void MaxExtension::showMRec(const std::string& adUnitId) {
    if (stub) return stub->showMRec();
    call("VTRMaxShowMRec", {adUnitId});
}

void MaxExtension::hideMRec(const std::string& adUnitId) {
    if (stub) return stub->hideMRec();
    call("VTRMaxHideMRec", {adUnitId});
}

void MaxExtension::dispose() {
    // The listener goes first, so nothing raised while the back ends are torn down reaches events.
    statusListener.disconnect();
    stub.reset();
    context.reset();
}

bool MaxExtension::call(std::string_view function, const NativeArgs& args) {
    return context && context->call(function, args);
}

}  // namespace tovaris
