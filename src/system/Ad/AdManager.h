#pragma once

#include <functional>
#include <memory>
#include <string>

#include "system/Ad/InterAdType.h"
#include "system/Ad/VideoAdResult.h"

namespace tovaris {

class BitmapData;
class DisplayObject;

/// The one entry to advertising: decides which advertisement may show, and where.
class AdManager {
public:
    using InterAdCallback = std::function<void(bool isVideo, InterAdType type)>;
    using VideoCallback = std::function<void(VideoAdResult)>;
    using Image = std::shared_ptr<BitmapData>;

    void useJishaZengamen(double /*haikeiAlpha*/ = 0.6) {}
    void useJishaWall(Image /*haikei*/, Image /*closeButton*/, Image /*title*/) {}
    void useInterAdMC(InterAdCallback /*onStart*/ = {}, InterAdCallback /*onEnd*/ = {}) {}
    void setHouchiOn(bool /*on*/, int /*seconds*/ = -1) {}
    void setChudanFukkiOn(bool /*on*/) {}
    bool getChudanFukkiOn() const { return false; }
    void setIDFA(const std::string& /*idfa*/) {}
    void onActivate() {}

    bool isSinsaMode() const { return false; }
    bool sinsaCheck() const { return true; }
    bool isNoAdMode() const { return false; }

    void showFooter() {}
    void closeFooter() {}
    void showRectan(const DisplayObject* /*target*/ = nullptr) {}
    void closeRectan() {}
    void hideAllAds() {}
    void unHideAllAds() {}
    void closeAllAdsAndJisha() {}

    bool isReadyInterstitial() { return false; }
    bool isReadyRewardedAd() { return false; }
    bool isPlayingInterstitial() const { return false; }
    void playInterstitial(std::string /*eventTag*/, VideoCallback callback, InterAdType = InterAdType::ANY) {
        callback(VideoAdResult::FAILED);
    }
    void playRewardedAd(std::string /*eventTag*/, VideoCallback callback) { callback(VideoAdResult::FAILED); }

    bool isReadyInterAdRectan() const { return false; }
    bool _start_interAdMC(InterAdType = InterAdType::ANY) { return false; }
    bool _is_disp_interAdMC() const { return false; }
    void interAdKeepTop() {}
    void callInterAdEndCallback() {}

    void _start_jishaZengamen() {}
    bool _is_disp_jishaZengamen() const { return false; }
    void _start_jishaWall() {}
    bool _is_disp_jishaWall() const { return false; }

    void addSceneChangeCnt() {}
    int getLastInterChangeCnt() const { return 0; }
    int getLastInterSec() const { return 0; }
    int getLastRewardVideoSec() const { return 0; }
    void resetInterAdCondition() {}
    void reset() {}

    int zengamenCnt = 0;
};

}  // namespace tovaris
