/*
 * Drives the overlay at the end of a chapter, one step per frame. setStartAnim brings the parked
 * clip on stage and starts the presentation; play_loop then steps it and follows the cue it
 * returns: show the ad, show the buttons or act on a press. The button listeners only latch a
 * code, which onButton handles later. Leaving for another scene closes the rectangle ad first,
 * whereas next and hint just raise a flag for the play scene.
 */
#include "pop/ResultPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Tables.h"
#include "common/Parking.h"
#include "lib/McInBmpDisposer.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/result/ResultShow.h"
#include "pop/LineAtPop.h"
#include "pop/SharePop.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {

namespace {
constexpr double PRESS_SCALE = 0.8;
constexpr double STAGE_CENTRE_X = 320;
constexpr int AFTER_BGM_FADE_MS = 1000;
}  // namespace

// One row of the button table. Both ends of the range count, so a row with equal ends belongs to a
// single kind.
struct ResultPop::ButtonSpec {
    const char* name;
    Button code;
    int firstKind;  // the kinds that offer it
    int lastKind;
};

// Two clips carry the retry code, one for STAT_AFTER and one for STAT_BAD, so onButton needs no
// case of its own for either.
const ResultPop::ButtonSpec ResultPop::BUTTONS[] = {
    {"_nextBtn", Button::BUTTON_NEXT, 1, Tables::STAT_MAX},
    {"_selectBtn", Button::BUTTON_SELECT, 1, Tables::STAT_BAD},
    {"_lineBtn", Button::BUTTON_LINE, 1, Tables::STAT_AFTER},
    {"_shareBtn", Button::BUTTON_SHARE, 1, Tables::STAT_AFTER},
    {"_againBtn", Button::BUTTON_RETRAY, Tables::STAT_AFTER, Tables::STAT_AFTER},
    {"_retrayBtn", Button::BUTTON_RETRAY, Tables::STAT_BAD, Tables::STAT_BAD},
    {"_hintBtn", Button::BUTTON_HINT, Tables::STAT_BAD, Tables::STAT_BAD},
};

ResultPop::ResultPop(const Placement& placement) : MovieClip(placement), main(Main::getInstance()) {
    show = std::make_unique<ResultShow>(*this);
    for (const ButtonSpec& spec : BUTTONS) {
        const auto button = clip(spec.name);
        main->buttonManager->addEventListenerDownUp(*button, buttonFlg.setter(spec.code), PRESS_SCALE);
        button->visible = false;
    }
    // Parked and hidden until setStartAnim sets x back to 0.
    x = PARKED_X;
    visible = false;
}

// Defined here because the header only declares ResultShow, and unique_ptr needs the complete type
// to delete it.
ResultPop::~ResultPop() = default;

void ResultPop::setStartAnim(int stage, int kind) {
    x = 0;
    visible = true;
    stageNo = stage;
    statNo = kind;
    show->start(stage, kind);
    main->adManager->closeFooter();
    // Assigned for each kind rather than only raised, so no value from an earlier chapter
    // survives.
    main->pro->interDispFlg = kind == 2 || kind == Tables::STAT_STAGE_END || kind == Tables::STAT_BAD;
}

void ResultPop::play_loop() {
    // Taken before the cue is known: a press that arrives under any cue but takeInput is dropped
    // and cannot fire later.
    const Button pressed = buttonFlg.take();
    driveDialog(lineAtPop.get());
    driveDialog(sharePop.get());
    switch (show->step()) {
        case ResultShow::Cue::none: break;
        case ResultShow::Cue::showAd:
            startAdRectan();
            // Set only once the ad has been asked for, so a dialog that closes cannot bring up an
            // ad that was not there before.
            adDispFlg = 1;
            break;
        case ResultShow::Cue::showButtons: showButtons(); break;
        case ResultShow::Cue::takeInput: onButton(pressed); break;
    }
}

void ResultPop::startAdRectan() {
    main->adManager->showRectan(clip("_adMC").get());
}

void ResultPop::driveDialog(AdHidingPop* dialog) {
    if (!dialog) return;
    dialog->play_loop();
    // The dialog's flag is taken first, so it is used up even when there is no ad to restore.
    if (dialog->takeCloseAdFlg() && adDispFlg > 0) startAdRectan();
}

void ResultPop::showButtons() {
    for (const ButtonSpec& spec : BUTTONS) {
        clip(spec.name)->visible = statNo >= spec.firstKind && statNo <= spec.lastKind;
    }
    if (statNo == Tables::STAT_STAGE_END) clip("_selectBtn")->x = STAGE_CENTRE_X;
}

void ResultPop::onButton(Button button) {
    switch (button) {
        case Button::NONE: break;
        case Button::BUTTON_NEXT: nextFlg = 1; break;
        case Button::BUTTON_HINT: hintFlg = 1; break;
        case Button::BUTTON_SELECT:
            main->adManager->closeRectan();
            if (statNo == Tables::STAT_AFTER) main->soundMaster->stopFadeBGM(AFTER_BGM_FADE_MS);
            main->sceneController->toScene<SelectScene>();
            break;
        case Button::BUTTON_RETRAY:
            main->adManager->closeRectan();
            main->sceneController->toScene<GameScene>();
            break;
        case Button::BUTTON_LINE:
            if (!lineAtPop) lineAtPop = addNew<LineAtPop>();
            lineAtPop->popOpen();
            break;
        case Button::BUTTON_SHARE:
            // The contents are filled in once, at creation, because the stage and kind stay the
            // same for the life of the overlay. Later presses only reopen the dialog.
            if (!sharePop) {
                sharePop = addNew<SharePop>();
                sharePop->changeContents(stageNo, statNo);
            }
            sharePop->popOpen();
            break;
    }
}

void ResultPop::_remove() {
    show->release();
    // The dialogs exist only if their button was pressed.
    if (lineAtPop) lineAtPop->_remove();
    if (sharePop) sharePop->_remove();
    main->mcInBmpDisposer->deleteDisplayObject(*this);
}

}  // namespace tovaris
