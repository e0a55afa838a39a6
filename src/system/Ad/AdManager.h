#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/display/Ref.h"
#include "system/Ad/InterAdType.h"
#include "system/Ad/VideoAdResult.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

class ApiHelper;
class AppLovinMax;
class Appjisha;
class BitmapData;
class DisplayObject;
class InterAdMC;
class Zengamen;

/// The one entry to advertising: decides which advertisement may show, and where. An ad that is not ready is
/// an ordinary state, and a call that the present state does not allow is ignored.
class AdManager : public SystemBaseClass {
public:
    using InterAdCallback = std::function<void(bool isVideo, InterAdType type)>;
    using VideoCallback = std::function<void(VideoAdResult)>;

    explicit AdManager(bool debugLog = false, IFLogger* sink = nullptr);
    ~AdManager() override;

    /// Mediated ads start once this is known; the empty text counts.
    void setIDFA(const std::string& identifier);
    void onActivate() override;

    // In either mode there is no banner, rectangle or interstitial. Rewarded videos and our own ads stay.

    /// The running version is under store review.
    bool isSinsaMode() const { return _isSinsaMode; }
    bool sinsaCheck() const { return !_isSinsaMode; }
    bool isNoAdMode() const;
    bool adsAllowed() const { return !isSinsaMode() && !isNoAdMode(); }

    // The banner and the one rectangle. Showing records a wish, which outlasts hiding and ends with closing.

    void showFooter();
    void closeFooter();
    /// Centres the rectangle on the target, at its width; without one it keeps its last place.
    void showRectan(const DisplayObject* target = nullptr);
    void closeRectan();
    bool isShownRectan() const { return pageSlot.wanted; }
    void hideAllAds();
    void unHideAllAds();
    void closeAllAdsAndJisha();

    // Videos. The app is suspended while one plays, and runs again before the callback hears the result.
    // Asking for a video that is not in stock starts a load; playing it answers FAILED at once.
    // A player may leave before the result comes, and the phone may then end the app unseen: `onWatched`
    // hears at once, running or not, that a rewarded video counts as watched, and saves what it earns;
    // showing that waits for the callback.

    bool isReadyInterstitial();
    bool isReadyRewardedAd();
    bool isPlayingVideoAd() const;
    bool isPlayingInterstitial() const { return isPlayingVideoAd(); }
    void playInterstitial(std::string eventTag, VideoCallback callback, InterAdType type = InterAdType::ANY);
    void playRewardedAd(std::string eventTag, VideoCallback callback, std::function<void()> onWatched = {});

    // The static interstitial. The two callbacks hear of video interstitials too.

    void useInterAdMC(InterAdCallback onStart = {}, InterAdCallback onEnd = {});
    /// -1 keeps the idle limit.
    void setHouchiOn(bool on, int seconds = -1);
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    bool isReadyInterAdRectan() const;
    /// False if it was refused.
    bool _start_interAdMC(InterAdType type = InterAdType::ANY);
    void _stop_interAdMC();
    bool _is_disp_interAdMC() const;
    void interAdKeepTop();
    void showInterAdRectan(const DisplayObject* target = nullptr);
    void closeInterAdRectan();
    void callInterAdStartCallback(bool isVideo, InterAdType type);
    void callInterAdEndCallback();

    // Our own full-screen ad and app wall.

    void useJishaZengamen(double haikeiAlpha = 0.6);
    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    bool _is_disp_jishaZengamen() const;
    void useJishaWall(Ref<BitmapData> haikei, Ref<BitmapData> closeButton, Ref<BitmapData> title);
    void _start_jishaWall();
    void _stop_jishaWall();
    bool _is_disp_jishaWall() const;

    /// Own full-screen ads started since start-up or the last reboot.
    int zengamenCnt = 0;

    // Counters for the log of the interstitial rule.

    void addSceneChangeCnt() { ++sceneChangeCount; }
    int getLastInterChangeCnt() const { return sceneChangeCount; }
    int getLastInterSec() const;
    int getLastRewardVideoSec() const;
    void resetInterAdCondition();
    void reset();

    // Notices from the mediation controller.

    void willPlayInterstitialCallback() { preVideoAdProcess(); }
    void willPlayRewardedAdCallback() { preVideoAdProcess(); }
    void finishedInterstitialCallback(VideoAdResult result);
    void finishedRewardedAdCallback(VideoAdResult result);
    /// The rewarded video has closed with its reward granted, though its result may still wait: queues its
    /// event and runs `onWatched`, once a video.
    void rewardGrantedCallback();
    void tapVideoAdCallback();

private:
    /// A place for the rectangle, in stage coordinates.
    struct MRecSlot {
        bool wanted = false;
        Point center;
        double width = 0;
    };

    void checkSinsaMode();
    void sinsaApiSuccessHandler(std::string reply);

    void openSlot(MRecSlot& slot, const DisplayObject* target);
    void closeSlot(MRecSlot& slot, const MRecSlot& other);
    void showMRecAt(const MRecSlot& slot);

    void preVideoAdProcess();
    void postVideoAdProcess();
    void whenRunning(std::function<void()> report);
    void sendVideoEvent(const std::string& prefix);
    void reportVideoResult(VideoAdResult result);

    std::unique_ptr<AppLovinMax> maxAd;
    std::optional<std::string> idfa;
    bool _isSinsaMode = false;
    std::unique_ptr<ApiHelper> sinsaApi;

    bool _isShownFooter = false;
    MRecSlot pageSlot;
    MRecSlot interAdSlot;  ///< Takes the rectangle from the page slot while it is wanted.

    std::optional<std::string> eventName;
    VideoCallback videoFinishedCallback;
    std::function<void()> rewardEarnedCallback;
    bool isRewardGranted = false;      ///< The rewarded video on screen has earned its reward.
    std::function<void()> heldReport;  ///< A video's end that came while the app stayed suspended.

    Ref<InterAdMC> interAdMC;
    InterAdCallback interAdStartCallback;
    InterAdCallback interAdEndCallback;
    bool interAdIsVideo = false;
    InterAdType interAdType = InterAdType::ANY;

    bool isUseJishaZengamen = false;
    double jishaZengamenHaikeiAlpha = 0;
    Ref<Zengamen> jishaZengamen;
    bool isUseJishaWall = false;
    Ref<BitmapData> jishaWallHaikei;
    Ref<BitmapData> jishaWallCloseButton;
    Ref<BitmapData> jishaWallTitle;
    Ref<Appjisha> jishaWall;

    int sceneChangeCount = 0;
    std::int64_t lastCMTime;               ///< In seconds since 1970.
    std::int64_t lastRewardedVideoAdTime;  ///< In milliseconds since 1970.
};

}  // namespace tovaris
