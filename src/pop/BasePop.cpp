/*
 * Gives dialogs their cycle of opening and closing. stat becomes 1 in showAtOnce and returns to 0
 * in frameEnd, while isPlaying tells a moving dialog from a resting one.
 */
#include "pop/BasePop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/Parking.h"
#include "lib/McInBmpDisposer.h"
#include "lib/Tutility.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

BasePop::BasePop(const Placement& placement) : MovieClip(placement), main(Main::getInstance()) {
    x = PARKED_X;
    visible = false;
}

void BasePop::addPopScripts(int openFrame, int closedFrame) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(openFrame, [this] { stop(); });
    // The closing animation ends the dialog here; without this stat would stay 1 and openCommon
    // would refuse to open it again.
    addFrameScript(closedFrame, [this] { frameEnd(); });
}

void BasePop::addButton(const Ref<MovieClip>& button, int code) {
    main->buttonManager->addEventListenerDownUp(*button, buttonFlg.setter(code), ButtonManager::PRESS_SCALE);
}

void BasePop::addCloseButton(const Ref<MovieClip>& button) {
    closeBtn = button;
    addButton(button, BUTTON_CLOSE);
}

Ref<MovieClip> BasePop::part(std::string_view childName) const {
    return clip("_dialogMC")->clip(childName);
}

void BasePop::openCommon() {
    if (stat > 0) return;
    gotoAndPlay("POP_OPEN");
    showAtOnce();
}

void BasePop::showAtOnce() {
    stat = 1;
    visible = true;
    moveTo({0, 0});
    // closeCommon switched the button off, so each opening has to switch it on.
    if (closeBtn) Tutility::toEnabled(*closeBtn, true);
}

void BasePop::play_loop() {
    // Zero means that nothing was pressed, so a button's code must not be 0.
    if (const int code = buttonFlg.take()) onButton(code);
}

void BasePop::onButton(int code) {
    if (code == BUTTON_CLOSE) closeCommon();
}

bool BasePop::closeCommon() {
    // A close during the opening would cut it short, and a second close would start the animation
    // over.
    if (isPlaying()) return false;
    if (closeBtn) Tutility::toEnabled(*closeBtn, false);
    gotoAndPlay("POP_CLOSE");
    return true;
}

void BasePop::frameEnd() {
    stop();
    visible = false;
    x = PARKED_X;
    stat = 0;
}

void BasePop::_remove() {
    main->myClickManager->removeEventListenerAll(*this);
    main->mcInBmpDisposer->deleteDisplayObject(*this);
}

}  // namespace tovaris
