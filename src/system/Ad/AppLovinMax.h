#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Signal.h"
#include "system/Ad/AdType.h"
#include "system/Ad/VideoAdLoader.h"
#include "system/Ad/VideoAdResult.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

class AdManager;
class ApiHelper;
class MaxExtension;
struct MaxEvent;

/// Drives the mediation SDK for the ad facade. The SDK starts once the ad-unit ids (from our server) and the
/// advertising identifier are both known; until then, and for a unit without an id, every request only warns.
class AppLovinMax : public SystemBaseClass {
public:
    static constexpr std::string_view VERSION = "1.7.0.0";
    /// A rewarded video that stayed on screen this long counts as watched, whatever the network says.
    static constexpr int FORCE_REWARDED_SEC = 15;

    explicit AppLovinMax(AdManager& facade, bool debugLog = false, IFLogger* sink = nullptr);
    ~AppLovinMax() override;

    /// Starts the SDK afresh.
    void setIDFA(const std::string& identifier);
    void onActivate() override;

    /// Without stock these two start a load.
    bool isReadyInterstitial();
    bool isReadyRewardedAd();
    void playInterstitial();
    void playRewardedAd();
    bool isPlayingVideoAd() const { return _isPlayingVideoAd; }

    void showBanner();
    void hideBanner();
    bool isReadyMRec() const { return isUsable(adUnitIdMR) && isLoadedMRec; }
    /// The width and the centre are in stage units.
    void showMRec(double width, int x, int y);
    void hideMRec();

private:
    void apiSuccessHandler(const std::string& reply);
    void initSDK();
    void dropExtension();
    void handleEvent(const MaxEvent& event);
    void didInitializeSdk();
    void loadAnswered(const std::string& adUnitId, bool success);
    bool isUsable(const std::string& adUnitId) const { return isInitializedSDK && !adUnitId.empty(); }
    bool checkUsable(const std::string& adUnitId, std::string_view operation) const;
    void updateMRecPosition();

    // In AppLovinMaxVideo.cpp.
    void loadVideo(AdType kind);
    bool mayPlay(const std::optional<VideoAdLoader>& loader, std::string_view operation);
    void didClick(const MaxEvent& event);
    void didRewardUser();
    void didHide(const MaxEvent& event);
    void didFailToDisplay(const MaxEvent& event);
    bool isVideoUnit(const std::string& adUnitId) const;
    void checkForceGiveReward();
    void finishedVideoAd(VideoAdResult result);

    AdManager& adManager;
    std::unique_ptr<ApiHelper> apiHelper;
    bool isCompletedApi = false;
    std::optional<std::string> idfa;
    // Empty for a unit that the server did not name.
    std::string adUnitIdIS;
    std::string adUnitIdRV;
    std::string adUnitIdBN;
    std::string adUnitIdMR;

    std::unique_ptr<MaxExtension> extension;
    Connection extensionEvents;
    bool isInitializedSDK = false;
    // Each exists exactly while its unit is usable.
    std::optional<VideoAdLoader> interstitialLoader;
    std::optional<VideoAdLoader> rewardLoader;

    std::optional<AdType> playingVideoAdType;
    bool _isPlayingVideoAd = false;
    bool isGiveReward = false;
    std::optional<std::int64_t> rewardStartTime;
    Connection rewardCallbackDelayTimer;

    bool isLoadedMRec = false;
    double pctMrecWidth = 1;  ///< As a fraction of the visible width.
    int mrecCenterX = 0;      ///< In device pixels.
    int mrecCenterY = 0;
};

}  // namespace tovaris
