#pragma once

#include <functional>

#include "common/AdPage.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// The app wall: a full-screen panel around the maker's page of recommended apps. It has no time-out; without
/// a page it shows its notice board until the player closes it.
class Appjisha : public MovieClip {
public:
    Appjisha(Sprite& mainClip, const AdClient& client, Ref<BitmapData> haikei, Ref<BitmapData> closeButton,
             Ref<BitmapData> title);

    /// Called, with the close code, whenever the wall closes.
    void setStopCallback(std::function<void(int)> callback) { stopCallback = std::move(callback); }
    void _start();
    void call_stop(int code);
    bool isStart() const { return adAppJisha.isStarted(); }

private:
    /// Spreads the panel over the screen, and returns the rectangle left for the page.
    Rect layOut();
    void setLoading(bool loading);

    Sprite& main;
    AdAppJisha adAppJisha;
    std::function<void(int)> stopCallback;
    Connection closePress;
    Connection pageShown;
};

}  // namespace tovaris
