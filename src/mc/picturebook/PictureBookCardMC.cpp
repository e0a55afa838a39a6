/*
 * Fills a card from the player's progress and slides it across the screen. What is unlocked or
 * seen decides the name plate, the commentary and whether the card takes touches. Slides start or
 * end one display width aside and advance only through `play_loop`.
 */
#include "mc/picturebook/PictureBookCardMC.h"

#include "Main.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/game/WeirdoNameMC.h"
#include "mc/result/WeirdoCommentaryMC.h"

namespace tovaris {

namespace {
constexpr int UNKNOWN_PLATE = 0;
constexpr const char* BLANK_CARD = "NONE";
constexpr double EXPANDED_NAME_Y = -317;
constexpr double EXPANDED_COMMENTARY_Y = 55;
constexpr double SLIDE_RATIO = 0.5;
}  // namespace

// Members are initialised in the order of their declaration, so `main` must stay declared before
// `offScreenPosX`, which reads from it.
PictureBookCardMC::PictureBookCardMC(const Placement& placement)
    : MovieClip(placement),
      main(Main::getInstance()),
      weirdoNameMC(bind<WeirdoNameMC>("_weirdoNameMC")),
      weirdoCommentaryMC(bind<WeirdoCommentaryMC>("_weirdoCommentaryMC")),
      offScreenPosX(main->displayWidth),
      defaultPos(position()) {}

void PictureBookCardMC::changeCardProcess(int stageNo) {
    cardNo = stageNo;
    // The last page can have more slots than there are stages left. Such a card hides itself, yet
    // `cardNo` already holds the number past the end.
    if (stageNo > main->pro->STAGE_MAX) {
        Tutility::toEnabled(*this, false);
        visible = false;
        return;
    }
    const bool locked = main->pro->getStatStep(stageNo, 1) == Tables::STEP_MIKAIHO;
    weirdoNameMC->changeNameProcess(locked ? UNKNOWN_PLATE : main->_tables->getStageLeadingActor(stageNo));

    const bool seen = main->pro->getCheckStageAfter(stageNo);
    weirdoCommentaryMC->changeCardProcess(seen ? main->_tables->getStageTag(stageNo) : BLANK_CARD);
    // A locked or unseen card keeps its place on the page and only loses its touches.
    if (!seen) Tutility::toEnabled(*this, false);
}

void PictureBookCardMC::changeExpansionMode() {
    weirdoNameMC->y = EXPANDED_NAME_Y;
    weirdoCommentaryMC->scaleX = weirdoCommentaryMC->scaleY = 1;
    weirdoCommentaryMC->y = EXPANDED_COMMENTARY_Y;
}

void PictureBookCardMC::onScreenProcess() {
    x = 0;
    visible = true;
}

void PictureBookCardMC::offScreenProcess() {
    x = offScreenPosX;
    visible = false;
}

void PictureBookCardMC::moveIn(double fromX) {
    visible = true;
    x = fromX;
    slideTo(defaultPos.x);
}

void PictureBookCardMC::slideTo(double toX, MyMove::EndFunction onEnd) {
    // Both directions hold the card at its original height; `moveIn` passes no end function.
    mover.moveSet(*this, toX, defaultPos.y, SLIDE_RATIO, std::move(onEnd));
}

}  // namespace tovaris
