#pragma once

#include <cstdint>
#include <functional>

#include "platform/native/NativeScreen.h"

namespace tovaris {

// The stand-in's video. It runs on a timer, because the app's frame rate is 0 while it shows.
// Its buttons: "adClose", "adFail" (a display failure), "adLink" (a tap on the ad) while it runs, and
// "adFinish" once it has run to its end.
class VideoAdScreen {
public:
    // `closed` and `failed` may destroy the screen.
    struct Handlers {
        std::function<void()> watched, clicked, closed, failed;
    };

    VideoAdScreen(bool rewarded, double lengthMillis, Handlers handlers);

private:
    void showProgress();

    NativeScreen screen_{"native/VideoAd", 1};
    bool rewarded_;
    double lengthMillis_;
    std::int64_t startMillis_;
    Ref<MovieClip> van_;
    double vanStartX_;
    std::function<void()> watched_;
    Connection timer_;
};

}  // namespace tovaris
