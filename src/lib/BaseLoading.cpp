/*
 * Moves the curtain by jumps on its timeline, while a tick check started with the closing waits
 * for the fully opened frame and runs the callback that the opening stored.
 */
#include "lib/BaseLoading.h"

#include <utility>

#include "platform/Runtime.h"

namespace tovaris {

void BaseLoading::changeToLoading() {
    if (innerMc) innerMc->gotoAndStop(1);
}

void BaseLoading::changeToPreInter() {
    if (innerMc) innerMc->gotoAndStop(2);
}

void BaseLoading::startFadeOut() {
    _startFadeOut();
    gotoAndPlay(CLOSING);
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
    _startFadeIn(std::move(callback));
    gotoAndPlay(HELD);
}

void BaseLoading::_startFadeOut() {
    if (!endCheck.connected()) endCheck = runtime().onTick([this] { checkEnd(); });
}

void BaseLoading::_startFadeIn(std::function<void()> callback) {
    fadeInFinishedCallback = std::move(callback);
}

void BaseLoading::checkEnd() {
    if (!isFinishedFadeIn()) return;
    endCheck.disconnect();
    // Emptied before the call, so a callback that starts another fade keeps the one it stores.
    if (const auto callback = std::exchange(fadeInFinishedCallback, nullptr)) callback();
}

}  // namespace tovaris
