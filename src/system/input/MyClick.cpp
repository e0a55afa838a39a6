/*
 * Turns the pointer events of one display object into calls of its handlers and into its pressed
 * look. A press sets the flag and the look and, if there is a drag handler, starts a poll on the
 * tick; a release or roll-out stops the poll and ends the press. Drag handlers are called straight
 * from that poll, while the others go through the shared HandOver.
 */
#include "system/input/MyClick.h"

#include <cmath>
#include <utility>

#include "Main.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "system/input/HandOver.h"
#include "system/scene/IFScene.h"

namespace tovaris {

namespace {

Point pointer() {
    return runtime().stage().mouse;
}

}  // namespace

MyClick::MyClick(DisplayObject& target, HandOver& calls)
    : meido_change_ng(&target == Main::getInstance() || dynamic_cast<IFScene*>(&target)),
      obj(target),
      handOver(calls) {
    using enum PointerEventType;
    listeners.push_back(target.on(press, std::bind_front(&MyClick::onPress, this)));
    listeners.push_back(target.on(release, std::bind_front(&MyClick::onRelease, this)));
    listeners.push_back(target.on(rollOut, std::bind_front(&MyClick::onRollOut, this)));
    listeners.push_back(
        target.on(rollOver, [this](const auto& event) { schedule(handlers.rollOver, event); }));
}

bool MyClick::isPointerOnShape() const {
    return obj && obj->hitTestPoint(pointer(), true);
}

// An object whose only handler accepts any release takes no presses, so it is neither flagged nor
// given the pressed look.
bool MyClick::takesPresses() const {
    return handlers.press || handlers.drag || (handlers.release && handlers.releaseNeedsPress);
}

void MyClick::onPress(const PointerEvent& event) {
    if (!clickFlg || !takesPresses()) return;
    if (handlers.drag) startPoll(*event.target);
    down_flg = true;
    meidoChange(meido);
    if (handlers.twoFrameLook) handlers.twoFrameLook->gotoAndStop(2);
    schedule(handlers.press, event);
}

void MyClick::onRelease(const PointerEvent& event) {
    stopPoll();
    // The press is ended before clickFlg is looked at, so an object disabled in mid-press still
    // returns to its resting look, though its release handler is not called.
    const bool wasPressed = endPress();
    if (clickFlg && (wasPressed || !handlers.releaseNeedsPress)) schedule(handlers.release, event);
}

void MyClick::onRollOut(const PointerEvent& event) {
    stopPoll();
    // endPress comes first in the condition because it must run whatever handlers there are.
    if (endPress() && (handlers.press || handlers.release)) schedule(handlers.rollOut, event);
}

bool MyClick::endPress() {
    if (!std::exchange(down_flg, false)) return false;
    meidoChange(defMeido);
    if (handlers.twoFrameLook) handlers.twoFrameLook->gotoAndStop(1);
    return true;
}

void MyClick::startPoll(DisplayObject& pressed) {
    const Point pressPoint{std::trunc(pointer().x), std::trunc(pointer().y)};
    // The handler gets coordinates local to the event's target. That target is held weakly, so a
    // running poll does not keep it alive.
    poll = runtime().onTick([this, pressPoint, weakTarget = pressed.weak_from_this()] {
        const Ref<DisplayObject> target = weakTarget.lock();
        if (!down_flg || !obj || !target || !target->onStage() || pointer() == pressPoint) return;
        const TouchHandler drag = handlers.drag;  // It may remove this entry.
        drag({PointerEventType::move, target, target->globalToLocal(pointer()), pointer()});
    });
}

void MyClick::clearHandlers() {
    handlers = {};
    down_flg = false;
    stopPoll();
}

// A lightness of -0.3 gives a multiplier of 0.7 and no offset, so a channel of 200 becomes 140.
// With 0.3 the multiplier is again 0.7 but the offset is 76.5, and 200 becomes 216.5.
void MyClick::meidoChange(double lightness) {
    if (meido_change_ng || !obj || obj->alpha == 0) return;
    const double multiplier = 1 - std::abs(lightness);
    const double offset = lightness > 0 ? 255 * lightness : 0;
    obj->colorTransform = {multiplier, multiplier, multiplier, offset, offset, offset};
}

void MyClick::schedule(const TouchHandler& handler, const PointerEvent& event) {
    handOver.schedule(*obj.get(), handler, event);
}

}  // namespace tovaris
