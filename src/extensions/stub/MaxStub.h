#pragma once

#include <string>
#include <string_view>

#include "extensions/stub/MaxStubViews.h"

namespace tovaris {

class Stage;

/// Plays the ad extension's native half on the desktop, with placeholders on a layer above the app.
/// It raises each notice inside the call that causes it, and a listener may call it again from there.
class MaxStub {
public:
    explicit MaxStub(Stage& stage, double adScale = 2);
    ~MaxStub();
    MaxStub(const MaxStub&) = delete;
    MaxStub& operator=(const MaxStub&) = delete;

    void initialize();

    // Both videos count as loaded from initialisation on.
    void initInterstitialAd(const std::string& adUnitId);
    bool isReadyInterstitialAd() const { return isInitialized; }
    bool showInterstitialAd() { return showVideo(interstitialId); }
    void initRewardedAd(const std::string& adUnitId);
    bool isReadyRewardedAd() const { return isInitialized; }
    /// The desktop game grants rewards without a video; a caller that asks anyway can still close it.
    bool showRewardedAd() { return showVideo(rewardedId); }

    void createMRec(const std::string& adUnitId);
    void updateMRecPosition(double widthFraction, int centerX, int centerY);
    void showMRec();
    void hideMRec();

    void createBanner(const std::string& adUnitId);
    void showBanner();
    void hideBanner();

    /// The code and the level text of a notice.
    Signal<std::string_view, std::string_view> status;

private:
    void createVideoView();
    bool showVideo(const std::string& adUnitId);
    void notify(std::string_view code, const std::string& adUnitId);

    Stage& stage;
    double adScale;
    bool isInitialized = false;
    Ref<Sprite> adLayer;
    Ref<MaxStubVideoAdView> videoView;
    Ref<MaxStubAdView> mrecView;
    Ref<MaxStubBannerAdView> bannerView;
    std::string interstitialId;
    std::string rewardedId;
    std::string mrecId;
    std::string bannerId;
};

}  // namespace tovaris
