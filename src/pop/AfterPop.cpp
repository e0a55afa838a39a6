/*
 * Latches the player's answer in two flags for the owner, and locks both buttons from popOpen
 * until play_loop finds the timeline at rest.
 */
#include "pop/AfterPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Tutility.h"

namespace tovaris {

AfterPop::AfterPop(const Placement& placement) : BasePop(placement) {
    addPopScripts(49, 56);
    addButton(kininaruBtn, BUTTON_KININARU);
    addButton(kyominaiBtn, BUTTON_KYOMINAI);
    main->buttonManager->changeSoundEfect(*kininaruBtn, "");
}

void AfterPop::popOpen() {
    // openCommon would ignore a second opening by itself, but the lines after it would lock the
    // buttons and soon free them, even during a video.
    if (stat > 0) return;
    openCommon();
    changeAdBtnEnabled(false);
    appearing = true;
}

void AfterPop::play_loop() {
    if (appearing && !isPlaying()) {
        appearing = false;
        changeAdBtnEnabled(true);
    }
    BasePop::play_loop();
}

void AfterPop::changeAdBtnEnabled(bool enabled) {
    Tutility::toEnabled(*kininaruBtn, enabled);
    Tutility::toEnabled(*kyominaiBtn, enabled);
}

void AfterPop::onButton(int code) {
    if (code == BUTTON_KININARU) kininaruFlg = 1;
    if (code == BUTTON_KYOMINAI) kininaranaiFlg = 1;
}

}  // namespace tovaris
