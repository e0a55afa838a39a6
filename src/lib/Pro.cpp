// The rules of progress. ProStorage.cpp holds how it is loaded and saved.
#include "lib/Pro.h"

#include <algorithm>

#include "Main.h"
#include "common/MyUtil.h"
#include "lib/ProRows.h"
#include "lib/SoundMaster.h"
#include "platform/display/MovieClip.h"
#include "system/Ad/AdManager.h"
#include "system/Utils/SysUtil.h"
#include "system/store/ValueMap.h"

namespace tovaris {
namespace {

// Refuses the present step again as well as a lower one. Below STEP_TAIKI a move may reach
// STEP_TAIKI at most, so clearing such a chapter takes two moves.
bool isAllowedMove(int from, int to) {
    const int furthest = from < Tables::STEP_TAIKI ? Tables::STEP_TAIKI : Tables::STEP_CLEAR;
    return to > from && to <= furthest;
}

bool isChapter(int chapter, int last) {
    return chapter >= 1 && chapter <= last;
}

// Writes the 1 back into the field, so later reads of the field itself see it too.
int firstIfUnset(int& number) {
    if (number == 0) number = 1;
    return number;
}

void sendChapterEvent(const std::string& name, int stageNo, int chapter) {
    SysUtil::sendEvent(name + MyUtil::formatZero(stageNo, 3), chapter);
}

void toggle(int& soundSwitch, MovieClip& button) {
    soundSwitch = 1 - soundSwitch;
    button.gotoAndStop(soundSwitch > 0 ? 1 : 2);
}

}  // namespace

Pro::Pro(Main* app) : main(app) {}

// Unlike STAGE_MAX, this reads the stage table if nothing has done so yet.
int Pro::stageCount() {
    return main->_tables->getStageNum();
}

int Pro::slotOf(int stageNo) {
    return main->_tables->getSaveKanriNo(stageNo);
}

Pro::Steps& Pro::stepsOf(int stageNo) {
    return STAGE_STAT_ARR.at(slotOf(stageNo));
}

Pro::Hints& Pro::hintsOf(int stageNo) {
    return HINT_KAIHO_ARR.at(slotOf(stageNo));
}

int Pro::getStageSelectNo() {
    return firstIfUnset(stageSelectNo);
}

int Pro::getStageSelectStat() {
    return firstIfUnset(statSelectNo);
}

int Pro::getLastStageNo() {
    // A saved number can lie past the end of the table: with 10 stages, 12 falls back to 1.
    if (lastStageNo > stageCount()) lastStageNo = 0;
    return firstIfUnset(lastStageNo);
}

int Pro::getLastStatNo() {
    return firstIfUnset(lastStatNo);
}

void Pro::setStageSelectNo(int stageNo) {
    stageSelectNo = lastStageNo = stageNo;
    data().set("lastStageNo", stageNo);
    soFlushFlg = true;
}

void Pro::setStatSelectNo(int chapter) {
    statSelectNo = chapter;
    // Earlier chapters leave lastStatNo as it was. The save is asked for by changeStatStep below,
    // which sets soFlushFlg even when it refuses the step.
    if (chapter >= Tables::STAT_MAX) {
        lastStatNo = chapter;
        data().set("lastStatNo", chapter);
    }
    changeStatStep(getStageSelectNo(), chapter, Tables::STEP_TAIKI);
}

void Pro::nextStatChangeNo() {
    const int chapter = getStageSelectStat();
    if (chapter >= Tables::STAT_AFTER) return;
    // Set only on the way from chapter 2 to 3; any other advance made here clears it.
    interDispFlg = chapter == 2 ? 1 : 0;
    setStatSelectNo(chapter + 1);
}

int Pro::getStatStep(int stageNo, int chapter) {
    return isChapter(chapter, Tables::STAT_AFTER) ? stepsOf(stageNo)[chapter] : Tables::STEP_MIKAIHO;
}

void Pro::changeStatStep(int stageNo, int chapter, int step) {
    if (isChapter(chapter, Tables::STAT_AFTER) && isAllowedMove(getStatStep(stageNo, chapter), step)) {
        stepsOf(stageNo)[chapter] = step;
    }
    soFlushFlg = true;
}

void Pro::statClearProcess(int stageNo, int chapter) {
    // Lets a chapter through once: after the clear its step is no longer STEP_TAIKI, so a repeated
    // call sends no event and unlocks nothing more.
    if (getStatStep(stageNo, chapter) != Tables::STEP_TAIKI) return;
    sendChapterEvent("StageClear-", stageNo, chapter);
    changeStatStep(stageNo, chapter, Tables::STEP_CLEAR);
    if (chapter <= Tables::STAT_MAX) newStageKaiho();
}

// Opens the first locked question in stage and chapter order, wherever the last clear was. If room
// 1 is open throughout and room 2 only at question 1, question 2 of room 2 is next.
bool Pro::unlockNextQuestion() {
    for (int stageNo = 1; stageNo <= stageCount(); ++stageNo) {
        for (int chapter = 1; chapter <= Tables::STAT_MAX; ++chapter) {
            if (getStatStep(stageNo, chapter) != Tables::STEP_MIKAIHO) continue;
            // A room's first question waits for its door to be unlocked on the room select.
            changeStatStep(stageNo, chapter, chapter == 1 ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_TAIKI);
            return true;
        }
    }
    return false;
}

// With nothing left to unlock, the player earns a room that an update may bring.
void Pro::newStageKaiho() {
    if (unlockNextQuestion()) return;
    Value::Array& stock = data().edit(proRows::kaihoStageNoStock).editItems();
    const int last = stock.empty() ? 0 : stock.back().toInt();
    // The new number follows the last one stored: with 10 stages an empty list gets 11, then 12.
    // STAGE_MAX is already the table's count, since the search above has read the table. 1LL
    // widens the sum, so a stored number at the limit of int does not overflow.
    stock.emplace_back((last > 0 ? last : STAGE_MAX) + 1LL);
    soFlushFlg = true;
}

bool Pro::getCheckStageOpened(int stageNo) {
    return getStatStep(stageNo, 1) >= Tables::STEP_TAIKI;
}

bool Pro::getCheckStageClear(int stageNo) {
    // The last question alone decides, and STEP_CLEAR_TAIKI already counts as cleared.
    return getStatStep(stageNo, Tables::STAT_MAX) >= Tables::STEP_CLEAR_TAIKI;
}

bool Pro::getCheckStageAfter(int stageNo) {
    return getStatStep(stageNo, Tables::STAT_AFTER) >= Tables::STEP_CLEAR_TAIKI;
}

int Pro::getHintStat(int stageNo, int chapter) {
    return isChapter(chapter, Tables::HINT_MAX) ? hintsOf(stageNo)[chapter] : 0;
}

void Pro::setHintStat(int stageNo, int chapter) {
    // A hint that is already open stops here, so its event is not sent again.
    if (!isChapter(chapter, Tables::HINT_MAX) || getHintStat(stageNo, chapter) > 0) return;
    hintsOf(stageNo)[chapter] = 1;
    soFlushFlg = true;
    sendChapterEvent("Hint-", stageNo, chapter);
}

void Pro::changeSoundFlg(MovieClip& button) {
    // Only the effects switch is flipped here; the call below flips the music, sets the button's
    // frame, and saves and applies both.
    soundSeFlg = 1 - soundSeFlg;
    changeSoundBgmFlg(button);
}

void Pro::changeSoundBgmFlg(MovieClip& button) {
    toggle(soundBgmFlg, button);
    saveSoundSwitches();
    applySoundSwitches();
}

void Pro::changeSoundSeFlg(MovieClip& button) {
    toggle(soundSeFlg, button);
    saveSoundSwitches();
    applySoundSwitches();
}

void Pro::applySoundSwitches() {
    SoundMaster& sound = *main->soundMaster;
    soundBgmFlg > 0 ? sound.volOnBGM() : sound.volOffBGM();
    soundSeFlg > 0 ? sound.volOnSE() : sound.volOffSE();
}

bool Pro::checkInterConditions(int minimum) {
    int cleared = 0;
    for (int stageNo = 1; stageNo <= stageCount(); ++stageNo) cleared += getCheckStageClear(stageNo) ? 1 : 0;
    return cleared >= minimum;
}

bool Pro::checkReviewTiming() {
    // The flag is set only when all three conditions hold, so asking too early does not use up the
    // single request.
    if (!main->adManager->sinsaCheck() || reviewFlg > 0 || !checkInterConditions(REVIEW_START_STANDARD))
        return false;
    reviewFlg = 1;
    soFlushFlg = true;
    return true;
}

bool Pro::getTutorialTiming() {
    if (tutorialFlg > 0) return false;
    tutorialFlg = 1;
    soFlushFlg = true;
    return true;
}

bool Pro::checkLastClearTiming() {
    if (allClearPopDispFlg) return false;
    // Looks at the table's last stage only. A false answer leaves the flag down, so the question
    // can be asked again after the next clear.
    allClearPopDispFlg = getCheckStageClear(stageCount());
    return allClearPopDispFlg;
}

}  // namespace tovaris
