/*
 * Shows a question's hint as locked or unlocked, according to the saved hint status.
 * setHintContents reads that status only when called, so it has to be called again once the video
 * has earned the hint.
 */
#include "pop/HintPop.h"

#include "Main.h"
#include "Tables.h"
#include "common/LineBreak.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "platform/display/TextField.h"

namespace tovaris {

HintPop::HintPop(const Placement& placement) : AdHidingPop(placement) {
    addButton(close2Btn, BUTTON_CLOSE);
    addButton(hintBtn, BUTTON_TO_HINT);
    Tutility::toEnabled(*wordingMC, false);
    Tutility::toEnabled(*hintMC, false);
    for (int chapter = 1; chapter <= Tables::STAT_MAX; ++chapter) Tutility::toEnabled(*title(chapter), false);
}

void HintPop::setHintContents(int stageNo, int chapterNo) {
    if (chapterNo > Tables::STAT_MAX) return;
    // Chapter 2 shows _title2MC and hides the other titles.
    for (int chapter = 1; chapter <= Tables::STAT_MAX; ++chapter)
        title(chapter)->visible = chapter == chapterNo;

    const bool unlocked = main->pro->getHintStat(stageNo, chapterNo) > 0;
    hintMC->visible = close2Btn->visible = unlocked;
    // Each state has its own close button, and both send BUTTON_CLOSE.
    wordingMC->visible = hintBtn->visible = closeBtn->visible = !unlocked;
    if (unlocked) {
        hintMC->textField("_hintTxt")->setText(withLineBreak(main->_tables->getHintData(stageNo, chapterNo)));
    }
}

void HintPop::onButton(int code) {
    if (code == BUTTON_TO_HINT) seeTipsFlg = 1;
    // Passed on so that a close also raises closeAdFlg.
    AdHidingPop::onButton(code);
}

Ref<MovieClip> HintPop::title(int chapterNo) const {
    return part("_title" + std::to_string(chapterNo) + "MC");
}

}  // namespace tovaris
