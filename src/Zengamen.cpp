#include "Zengamen.h"

#include "platform/Runtime.h"

namespace tovaris {
namespace {

constexpr double LOAD_TIMEOUT_MILLIS = 3000;

}  // namespace

Zengamen::Zengamen(Sprite& mainClip, const AdClient& client)
    : MovieClip("ad/Zengamen"), main(mainClip), adZengamen(client, clip("mc_adDummy")->position()) {
    // The timeline fades the panel in after a pause, so that a load that fails at once shows nothing at all.
    addFrameScript(totalFrames(), [this] { stop(); });
    listeners.push_back(
        mc_adFrame->clip("button_close")->on(PointerEventType::press, [this](const PointerEvent&) {
            call_zengamen_stop(0);
        }));
    listeners.push_back(adZengamen.shown.connect([this] { _complete(); }));
    listeners.push_back(adZengamen.failed.connect([this] { end(); }));
    end();
}

void Zengamen::_start() {
    main.addChild(shared_from_this());
    moveTo({0, 0});
    gotoAndPlay(1);
    mc_adFrame->visible = false;
    anim_loading->visible = true;
    anim_loading->play();
    adZengamen.start();
    // A page refused at once has ended the panel already, and an ended panel has no time-out to wait for.
    if (isStart()) timer = runtime().after(LOAD_TIMEOUT_MILLIS, [this] { call_zengamen_stop(0); });
}

void Zengamen::call_zengamen_stop(int code) {
    removeFromParent();
    end();
    if (const auto callback = stopCallback) callback(code);
}

void Zengamen::_complete() {
    stopWaiting();
    gotoAndStop(totalFrames());
    mc_adFrame->visible = true;
}

void Zengamen::end() {
    stopWaiting();
    moveTo(AdPage::PARKED);
    adZengamen.stop();
}

void Zengamen::stopWaiting() {
    timer.disconnect();
    anim_loading->visible = false;
    anim_loading->stop();
}

}  // namespace tovaris
