#pragma once

#include <functional>

#include "common/AdPage.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// The maker's full-screen ad: one page in a frame. A page that is late ends the panel as if it had been
/// closed; one that fails ends it without the stop callback.
class Zengamen : public MovieClip {
public:
    Zengamen(Sprite& mainClip, const AdClient& client);

    /// The opacity of the backdrop.
    void set_alpha(double opacity = 0.6) { clip("mc_haikei")->alpha = opacity; }
    void setStopCallback(std::function<void(int)> callback) { stopCallback = std::move(callback); }
    void _start();
    void call_zengamen_stop(int code);
    bool isStart() const { return adZengamen.isStarted(); }

private:
    void _complete();
    void end();
    void stopWaiting();

    Sprite& main;
    const Ref<MovieClip> mc_adFrame = clip("mc_adFrame");
    const Ref<MovieClip> anim_loading = clip("anim_loading");
    AdZengamen adZengamen;
    std::function<void(int)> stopCallback;
    Connection timer;
    std::vector<Connection> listeners;
};

}  // namespace tovaris
