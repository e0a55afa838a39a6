#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace tovaris {

class TextField;

/// The dummy video: a panel over the whole stage. Its buttons are named like those of the phones' stand-in.
class MaxStubVideoAdView : public Sprite {
public:
    using CloseCallback = std::function<void(bool rewarded, bool failed)>;

    MaxStubVideoAdView(double stageWidth, double stageHeight);

    /// The first button pressed from now on calls `onClose`; later presses do nothing.
    void prepare(const std::string& label, const std::string& adUnitId, CloseCallback onClose);

private:
    void addButton(const char* buttonName, const char* text, const Rect& area, bool failed);

    Ref<TextField> titleLine;
    Ref<TextField> unitLine;
    CloseCallback closeCallback;
    std::vector<Connection> presses;
};

/// The dummy rectangle.
class MaxStubAdView : public Sprite {
public:
    MaxStubAdView(const std::string& label, const std::string& adUnitId, double scale);

    const double adScale;
    const int adWidth;  ///< As drawn, before the view itself is scaled.
    const int adHeight;
};

/// The dummy banner. Its panel moves about inside the ad area, as real banners of different sizes do.
class MaxStubBannerAdView : public Sprite {
public:
    static constexpr int BANNER_WIDTH = 320;
    static constexpr int BANNER_HEIGHT = 50;

    MaxStubBannerAdView(const std::string& label, const std::string& adUnitId, double adScale,
                        int refreshSeconds = 15);

    void startRefresh();
    void stopRefresh() { refreshTimer.disconnect(); }

private:
    void applyPlacement(int index);

    Rect area;
    Ref<Sprite> panel;
    int placement = 0;
    int refreshInterval;  ///< In seconds.
    Connection refreshTimer;
    Connection panelRelease;
};

}  // namespace tovaris
