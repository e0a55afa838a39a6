/*
 * Prepares a chapter's question out of sight and reveals it when the talk is over. The chapter
 * number kept by `setStageNo` decides whether `kaiwaEnd` shows anything, so it must be set first.
 */
#include "mc/game/QuestionTitleMC.h"

#include <fmt/format.h>

#include "Main.h"
#include "Tables.h"
#include "lib/Tutility.h"
#include "platform/display/TextField.h"

namespace tovaris {

QuestionTitleMC::QuestionTitleMC(const Placement& placement) : MovieClip(placement) {
    visible = false;
    Tutility::toEnabled(*this, false);
}

void QuestionTitleMC::setStageNo(int stageNo, int statNo) {
    selectStatNo = statNo;
    visible = false;
    if (statNo > Tables::STAT_MAX) return;
    const auto title =
        Main::getInstance()->_tables->getStageQuestionTxt(stageNo, fmt::format("question_{}", statNo));
    textField("_questionTitleTxt")->setText(title);
}

void QuestionTitleMC::kaiwaEnd() {
    if (selectStatNo > Tables::STAT_MAX) return;
    visible = true;
    failureChange(0);
}

void QuestionTitleMC::failureChange(int failureNum) {
    for (int mark = 1; mark <= Tables::FAILURE_MAX; ++mark) {
        // Sets every mark both ways: 2 shows marks 1 and 2 and hides the rest, 0 clears them all.
        clip(fmt::format("_batuMarkPink{}MC", mark))->visible = mark <= failureNum;
    }
}

}  // namespace tovaris
