/*
 * Turns presses on three header buttons into flags for the scene. A press only latches its button;
 * `play_loop` later takes the latch and raises the matching flag, so the scene reacts in its own
 * frame and not inside the event.
 */
#include "mc/game/HeaderMC.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Tutility.h"
#include "mc/PictureSlot.h"

namespace tovaris::mc::game {

HeaderMC::HeaderMC(const Placement& placement) : MovieClip(placement) {
    constexpr double PRESS_SCALE = 0.9;
    Main* main = Main::getInstance();
    Tutility::toEnabled(*clip("_roomNoMC"), false);
    auto& buttons = *main->buttonManager;
    buttons.addEventListenerDownUp(*clip("_backBtn"), btnFlg.setter(Button::BTN_BACK), PRESS_SCALE);
    buttons.addEventListenerDownUp(*clip("_logBtn"), btnFlg.setter(Button::BTN_LOG), PRESS_SCALE);
    buttons.addEventListenerDownUp(*clip("_hintBtn"), btnFlg.setter(Button::BTN_HINT), PRESS_SCALE);
    y += main->_tables->getStdY() / 2.0;
}

void HeaderMC::setStageNo(int stageNo, int statNo) {
    PictureSlot(*clip("_roomNoMC")).show(Main::getInstance()->bitmapDataMaster->getRoomNoBmp(stageNo));
    // Question chapters end here and keep the layout with all three buttons.
    if (statNo <= Tables::STAT_MAX) return;

    const auto hintBtn = clip("_hintBtn");
    hintBtn->visible = false;
    Tutility::toEnabled(*hintBtn, false);
    // The hidden hint button still has its position, which the log button takes over. Nothing here
    // undoes this change.
    clip("_logBtn")->x = hintBtn->x;
}

void HeaderMC::play_loop() {
    switch (btnFlg.take()) {
        case Button::BTN_BACK: sceneBackFlg = true; break;
        case Button::BTN_LOG: logDispFlg = true; break;
        case Button::BTN_HINT: hintDispFlg = true; break;
        // Without a press the flags stay as they are; one raised earlier waits until the scene
        // lowers it.
        case Button::NONE: break;
    }
}

}  // namespace tovaris::mc::game
