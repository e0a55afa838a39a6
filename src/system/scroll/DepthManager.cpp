/*
 * Turns touches on a track and on step buttons into positions for the scroll view, and places the
 * mark from positions between 0 and 1. The touch handlers don't move the mark themselves:
 * OrderDepth moves the content and then calls synchroDepth. The handlers sit in a shared registry,
 * so _remove takes them out by the sprites kept here.
 */
#include "system/scroll/DepthManager.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "lib/Tutility.h"
#include "system/scroll/MyScroll.h"

namespace tovaris {

namespace {

constexpr double BUTTON_STEP = 0.05;

MyClickManager& clicks() {
    return *Main::getInstance()->myClickManager;
}

}  // namespace

// The range is worked out from myBar and track, since the parameters are already moved from; both
// must stay declared before MIN_Y and MAX_Y.
DepthManager::DepthManager(MyScroll& monitor, Ref<Sprite> depthBar, Ref<Sprite> depthEventArea)
    : myMonitor(monitor),
      myBar(std::move(depthBar)),
      track(std::move(depthEventArea)),
      MIN_Y(track->bounds().y + myBar->height() / 2),
      MAX_Y(track->bounds().bottom() - myBar->height() / 2) {
    Tutility::toEnabled(*myBar, false);
    clicks().addEventListenerMove(*track, whileAlive(std::bind_front(&DepthManager::_barMove, this)));
}

// The wrapped handlers hold a bare pointer to this object, so they run only while alive still has
// its owner.
TouchHandler DepthManager::whileAlive(TouchHandler handler) const {
    return [owner = std::weak_ptr(alive), handler = std::move(handler)](const PointerEvent& event) {
        if (!owner.expired()) handler(event);
    };
}

void DepthManager::addUpDownBtn(Ref<Sprite> ue_btn, Ref<Sprite> shita_btn) {
    addStepButton(std::move(ue_btn), BUTTON_STEP);
    addStepButton(std::move(shita_btn), -BUTTON_STEP);
}

void DepthManager::addStepButton(Ref<Sprite> button, double step) {
    clicks().addEventListener(*button, whileAlive([this, step](const PointerEvent&) {
        myMonitor.OrderDepth(std::clamp(myMonitor.getNowPercent() + step, 0.0, 1.0));
    }));
    clicks().setDownMeido(*button, 0);
    stepButtons.push_back(std::move(button));
}

// With a range of 20 to 220, 0.75 puts the mark at y 70, and _barMove turns 70 back into 0.75.
void DepthManager::synchroDepth(double percents) {
    myBar->y = std::lerp(MAX_Y, MIN_Y, std::clamp(percents, 0.0, 1.0));
}

void DepthManager::_barMove(const PointerEvent& event) {
    if (MAX_Y <= MIN_Y) return;  // The mark fills its track.
    const double y = std::clamp(track->parent()->globalToLocal(event.stage).y, MIN_Y, MAX_Y);
    myMonitor.OrderDepth((MAX_Y - y) / (MAX_Y - MIN_Y));
}

void DepthManager::_remove() {
    clicks().removeEventListener(*track);
    for (const auto& button : stepButtons) clicks().removeEventListener(*button);
}

}  // namespace tovaris
