/*
 * Shows one enlarged card and slides to a neighbour on an arrow press. The centre clip holds the
 * current card, while the effect clip waits off screen for the next one. showCard settles a card
 * and works out where both arrows lead. A press runs beginBrowse, which loads the neighbour and
 * locks the controls; the callback of the outgoing centre card then runs endBrowse.
 */
#include "pop/PictureBookPop.h"

#include <algorithm>

#include "Main.h"
#include "lib/Pro.h"
#include "mc/ArrowMC.h"
#include "mc/picturebook/PictureBookCardMC.h"

namespace tovaris {

namespace {
constexpr int BUTTON_LEFT = 2;
constexpr int BUTTON_RIGHT = 3;
}  // namespace

PictureBookPop::PictureBookPop()
    : BasePop("picturebook/PictureBookPop"),
      leftBtn(clip("_dialogMC")->bind<ArrowMC>("_leftBtn")),
      rightBtn(clip("_dialogMC")->bind<ArrowMC>("_rightBtn")),
      centerCard(clip("_dialogMC")->bind<PictureBookCardMC>("_weirdo1MC")),
      effectCard(clip("_dialogMC")->bind<PictureBookCardMC>("_weirdo2MC")) {
    addPopScripts();
    addCloseButton(part("_closeBtn"));
    addButton(leftBtn, BUTTON_LEFT);
    addButton(rightBtn, BUTTON_RIGHT);
    centerCard->changeExpansionMode();
    effectCard->changeExpansionMode();
    // Counting upwards leaves seenStages sorted and free of duplicates, which the binary search in
    // showCard depends on.
    for (int stageNo = 1; stageNo <= main->pro->STAGE_MAX; ++stageNo) {
        if (main->pro->getCheckStageAfter(stageNo)) seenStages.push_back(stageNo);
    }
}

void PictureBookPop::popOpen(int stageNo) {
    openCommon();
    showCard(stageNo);
}

void PictureBookPop::showCard(int stageNo) {
    centerCard->changeCardProcess(stageNo);
    centerCard->onScreenProcess();
    effectCard->offScreenProcess();

    // The range is empty when the stage is not in the list, and the neighbours still come out
    // right. With 2, 5 and 9 seen, card 5 gets 2 and 9, card 6 gets 5 and 9, and card 2 gets 0 and
    // 5.
    const auto [shown, next] = std::ranges::equal_range(seenStages, stageNo);
    prevCardNo = shown == seenStages.begin() ? 0 : *std::prev(shown);
    nextCardNo = next == seenStages.end() ? 0 : *next;
    leftBtn->setOn(prevCardNo > 0);
    rightBtn->setOn(nextCardNo > 0);
}

void PictureBookPop::play_loop() {
    centerCard->play_loop();
    effectCard->play_loop();
    BasePop::play_loop();
}

void PictureBookPop::onButton(int code) {
    if (code == BUTTON_LEFT) {
        beginBrowse(prevCardNo);
        effectCard->setMoveLeftInProcess();
        centerCard->setMoveRightOutProcess([this] { endBrowse(); });
    } else if (code == BUTTON_RIGHT) {
        beginBrowse(nextCardNo);
        effectCard->setMoveRightInProcess();
        centerCard->setMoveLeftOutProcess([this] { endBrowse(); });
    } else {
        BasePop::onButton(code);
    }
}

void PictureBookPop::beginBrowse(int stageNo) {
    effectCard->changeCardProcess(stageNo);
    // The controls go off for the length of the slide, so that no second browse or close cuts into
    // it.
    closeBtn->visible = false;
    leftBtn->setOn(false);
    rightBtn->setOn(false);
    cardChangeFlg.set(stageNo);
}

void PictureBookPop::endBrowse() {
    // The effect card still carries the number loaded by beginBrowse. showCard moves it to the
    // centre and resets the arrows, but not the close button.
    showCard(effectCard->getCardNo());
    closeBtn->visible = true;
}

}  // namespace tovaris
