/*
 * Walks through the rows of one scenario section. Setting up a row logs it, queues its speech in
 * the window and runs its tags against window and room; the text then starts at once, or after a
 * countdown in textLoop. A portrait named by a tag is held back until the text starts, so face and
 * words change together. nextTalk turns a tap into finishing the typing, setting up the next row
 * or reporting the end. load has to come before begin, and the countdown advances by one with each
 * call of textLoop.
 */
#include "play/TalkEngine.h"

#include <algorithm>

#include "Main.h"
#include "lib/SoundMaster.h"
#include "play/TalkWindow.h"
#include "pop/LogPop.h"
#include "stage/STAGE_BASE.h"
#include "stage/TalkTag.h"

namespace tovaris {
namespace {

using enum TalkTag::Kind;

// Tags with no case here do nothing. A mosaic and a fade both begin with the same startChange.
void directResident(Resident& resident, const TalkTag& tag) {
    switch (tag.kind) {
        case BigVoice: resident.startCharBigVoice(); break;
        case HashaguMove: resident.startCharHashaguMove(); break;
        case HitRightMove: resident.startCharHitRightMove(); break;
        case ShakeChar: resident.startCharShake(); break;
        case MosaicChange:
        case FadeChange: resident.startChange(); break;
        case RightOutside: resident.startCharMoveRightOutSide(); break;
        case LeftOutside: resident.startCharMoveLeftOutSide(); break;
        case DownOutside: resident.startCharMoveDownOutSide(); break;
        case LeftStartInside: resident.startCharMoveLeftStartInSide(); break;
        case RightStartInside: resident.startCharMoveRightStartInSide(); break;
        case ReturnInside: resident.startCharMoveInSide(); break;
        case ReturnInstant: resident.startCharMoveInstant(); break;
        case Ascension: resident.startCharAscension(); break;
        case MatchYourEyes: resident.startCharMatchYourEyes(tag.real()); break;
        default: break;
    }
}

}  // namespace

TalkEngine::TalkEngine(TalkWindow& talkWindow, STAGE_BASE& stageMC, LogPop& logPop)
    : window(talkWindow), room(stageMC), log(logPop) {}

// Row 0 is the header, so the talk starts at 1. The result of setting up the first row is dropped,
// so darkening is switched off meanwhile; otherwise that row would hold its text back for a
// black-out nobody was told about.
void TalkEngine::load(ScenarioSection section, bool mayDarken) {
    scenarioDataArr = std::move(section);
    scenarioIndex = 1;
    darkeningAllowed = false;
    if (hasLine()) changeKaiwaWindow(false);
    darkeningAllowed = mayDarken;
}

void TalkEngine::begin() {
    window.visible = hasLine() && !isDelaying();
}

bool TalkEngine::changeKaiwaWindow(bool shown) {
    const ScenarioRow& row = scenarioDataArr[scenarioIndex];
    log.pushLogTxt(row.speaker, row.speech);
    window.loadLine(row.speech);
    // Reset before the tags run, because a Delay tag of this row sets it again.
    textStartDelay = 0;

    Line line;
    for (const auto& tag : parseTalkTags(row.tag)) applyTag(tag, line);
    // Done after all the tags, since a Name tag may stand anywhere among them. A row without one
    // keeps speaker 0.
    room.setStageConfiguration(line.speakerNo);
    window.setSpeaker(line.speakerNo);
    charChangeDelayNo = line.portraitNo;

    const bool waits = isDelaying() || line.darkens;
    window.visible = shown && !waits;
    if (!waits) startText();
    return line.darkens;
}

void TalkEngine::applyTag(const TalkTag& tag, Line& line) {
    switch (tag.kind) {
        case Name: line.speakerNo = tag.number(); break;
        // With a delay of 30 the 30th call of textLoop shows the window and starts the text, and
        // typing goes on from the 31st.
        case Delay: delayText(std::max(0, tag.number())); break;
        case WriteSpeed: window.textWriter.setWriteSpeed(tag.number()); break;
        case FontSize: window.textWriter.setFontSize(tag.number()); break;
        case Darkening: line.darkens = darkeningAllowed; break;
        case ShakeStage: stageShake.start(); break;
        case ShakeWindow: window.startShake(); break;
        case ObjectStop: room.stopObjectAnim(); break;
        case SpecialAction: room.startSpecialAction(tag.number()); break;
        case Portrait: line.portraitNo = tag.value; break;
        default:
            // The remaining kinds are meant for the resident and are skipped when the room has
            // none.
            if (Resident* resident = room.resident()) directResident(*resident, tag);
    }
}

void TalkEngine::startText() {
    window.textWriter.writeStart();
    applyWaitingPortrait();
}

void TalkEngine::applyWaitingPortrait() {
    if (charChangeDelayNo) room.changeCharTatie(*charChangeDelayNo);
    charChangeDelayNo.reset();
}

void TalkEngine::textLoop() {
    if (!isDelaying()) {
        window.writeLoop();
    } else if (--textStartDelay == 0) {
        window.visible = true;
        startText();
    }
}

void TalkEngine::shakeLoop() {
    window.shakeLoop();
    stageShake.step(room, {0, 0});
}

TalkEngine::Outcome TalkEngine::nextTalk() {
    // A tap is dropped while the text is held back or the room reports a character animation.
    if (isDelaying() || room.getCharAnimOrderFlg() > 0) return Outcome::NOTHING;
    if (window.textWriter.isStart()) {
        window.textWriter.textAllWrite();
        return Outcome::NOTHING;
    }
    // In a section of three rows, the tap after row 2 makes the index 3, which hasLine refuses, so
    // the section ends.
    ++scenarioIndex;
    if (!hasLine()) return Outcome::SECTION_END;
    Main::getInstance()->soundMaster->playSE("SE_BUTTON");
    return changeKaiwaWindow(true) ? Outcome::DARKEN : Outcome::NOTHING;
}

}  // namespace tovaris
