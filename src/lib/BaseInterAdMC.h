#pragma once

#include <vector>

#include "platform/display/MovieClip.h"
#include "system/Ad/InterAdType.h"

namespace tovaris {

class Main;

/// The static interstitial: a full-screen frame around the rectangle ad, with a close button. It also counts
/// the frames that pass without a touch, and shows itself to an idle player.
class BaseInterAdMC : public MovieClip {
public:
    static constexpr int DEFAULT_HOUCHI_SECONDS = 60;

    bool isShown() const { return _isShown; }
    /// Mutes the sound and takes the screen from every other ad, until `close`.
    void show(InterAdType type);
    void close();
    void keepTop();

    bool isEnabledHouchi() const { return _isEnabledHouchi; }
    /// -1 keeps the idle limit. Nothing is counted if ads are off at this moment.
    void setHouchi(bool on, int seconds = -1);
    void resetHouchiTime() { houchiFrameCount = 0; }

    /// Whether a resume by the operating system should show the interstitial; MainShori acts on it.
    bool isEnabledChudanFukki() const { return _isEnabledChudanFukki; }
    void setChudanFukki(bool on) { _isEnabledChudanFukki = on; }

protected:
    explicit BaseInterAdMC(const Placement& placement);

    /// Also attaches the clip to Main, so it cannot be called from a constructor.
    void setup(Ref<DisplayObject> placeholder, DisplayObject& closeButton,
               int houchiSeconds = DEFAULT_HOUCHI_SECONDS);
    virtual void changeDispType(InterAdType) {}

private:
    void startHouchiCheck();
    void countHouchiFrame();

    Main* main;
    Ref<DisplayObject> adDummy;
    bool _isShown = false;
    bool _isEnabledHouchi = false;
    bool _isEnabledChudanFukki = false;
    int houchiFrameCount = 0;
    int houchiFrameLimit = 0;
    Connection closeRelease;
    std::vector<Connection> houchiListeners;
};

}  // namespace tovaris
