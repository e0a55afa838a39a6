/*
 * Imitates the life of an ad by putting placeholder views on one layer, taking them off again and
 * emitting the matching notices. Views are made on first use and then reused, and the interstitial
 * and the rewarded ad share one video view. The ids stored by the init and create calls are what
 * later notices carry.
 */
#include "extensions/stub/MaxStub.h"

#include "extensions/MaxEvent.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace tovaris {

MaxStub::MaxStub(Stage& appStage, double scale)
    : stage(appStage), adScale(scale), adLayer(stage.addNew<Sprite>()) {
    adLayer->name = "MaxExtension_AdLayer";
    adLayer->mouseEnabled = false;
}

MaxStub::~MaxStub() {
    // The stage holds the layer too, so it would stay on screen after the stub if it were not
    // taken off here.
    adLayer->removeFromParent();
}

void MaxStub::initialize() {
    isInitialized = true;
    notify(MaxEvent::DID_INITIALIZE_SDK, "null");
}

void MaxStub::initInterstitialAd(const std::string& adUnitId) {
    interstitialId = adUnitId;
    createVideoView();
}

void MaxStub::initRewardedAd(const std::string& adUnitId) {
    rewardedId = adUnitId;
    createVideoView();
}

void MaxStub::createVideoView() {
    // The stage size is read once, when the view is first made.
    if (!videoView) videoView = std::make_shared<MaxStubVideoAdView>(stage.stageWidth(), stage.stageHeight());
}

bool MaxStub::showVideo(const std::string& adUnitId) {
    createVideoView();
    // A real video takes the focus from the app and gives it back, so the dummy does too.
    videoView->prepare("ダミー動画インタースティシャル", adUnitId, [this, adUnitId](bool, bool failed) {
        // The view is gone and the app active again before the notice goes out, so a listener may
        // show the next video straight from it. The id is captured by value because this runs
        // after showVideo() has returned. No button raises DID_REWARD_USER, not even for the
        // rewarded ad.
        videoView->removeFromParent();
        runtime().activated.emit();
        notify(failed ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, adUnitId);
    });
    adLayer->addChild(videoView);
    notify(MaxEvent::DID_DISPLAY, adUnitId);
    runtime().deactivated.emit();
    return true;
}

void MaxStub::createMRec(const std::string& adUnitId) {
    mrecId = adUnitId;
    if (!mrecView) mrecView = std::make_shared<MaxStubAdView>("ダミーレクタン広告", mrecId, adScale);
    notify(MaxEvent::DID_LOAD, mrecId);
}

void MaxStub::updateMRecPosition(double widthFraction, int centerX, int centerY) {
    if (!mrecView) return;
    // On a stage 1000 wide, a fraction of 0.3 and an adWidth of 600 give a scale of 0.5. Half the
    // scaled width, 150, is then taken from centerX to get the left edge.
    const double scale = stage.stageWidth() * widthFraction / mrecView->adWidth;
    mrecView->scaleX = mrecView->scaleY = scale;
    mrecView->moveTo({centerX - mrecView->adWidth * scale / 2, centerY - mrecView->adHeight * scale / 2});
}

void MaxStub::showMRec() {
    if (mrecView) adLayer->addChild(mrecView);
    // The notice goes out even if createMRec() was never called, then with an empty id.
    notify(MaxEvent::DID_AD_EXPANDED, mrecId);
}

void MaxStub::hideMRec() {
    if (mrecView) mrecView->removeFromParent();
    notify(MaxEvent::DID_AD_COLLAPSED, mrecId);
}

void MaxStub::createBanner(const std::string& adUnitId) {
    bannerId = adUnitId;
    if (!bannerView)
        bannerView = std::make_shared<MaxStubBannerAdView>("ダミーバナー広告", bannerId, adScale);
    // Sets the banner's lower edge on that of the stage.
    bannerView->moveTo({0, stage.stageHeight() - bannerView->height()});
    notify(MaxEvent::DID_LOAD, bannerId);
}

void MaxStub::showBanner() {
    if (bannerView) {
        adLayer->addChild(bannerView);
        bannerView->startRefresh();
    }
    notify(MaxEvent::DID_AD_EXPANDED, bannerId);
}

void MaxStub::hideBanner() {
    if (bannerView) {
        bannerView->removeFromParent();
        // Otherwise the timer would go on moving the panel of a hidden banner.
        bannerView->stopRefresh();
    }
    notify(MaxEvent::DID_AD_COLLAPSED, bannerId);
}

void MaxStub::notify(std::string_view code, const std::string& adUnitId) {
    // MaxEvent::parse() takes this apart again, so "AdUnitID:abc" arrives as adUnitID "abc".
    status.emit(code, "AdUnitID:" + adUnitId);
}

}  // namespace tovaris
