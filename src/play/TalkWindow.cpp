/*
 * Keeps the window's place, text, name plate and next mark in step with the line being typed.
 * loadLine resets and queues, setSpeaker picks the frame, and writeLoop types. A touch only
 * latches buttonFlg and deafens the hit area until the owner polls takeTap, so one poll sees at
 * most one tap.
 */
#include "play/TalkWindow.h"

#include "Main.h"
#include "Tables.h"
#include "common/LineBreak.h"
#include "common/Parking.h"
#include "lib/Tutility.h"
#include "mc/game/WeirdoNameMC.h"
#include "platform/display/TextField.h"
#include "system/input/MyClickManager.h"

namespace tovaris {
namespace {

constexpr int SPEECH_FRAME = 1;
constexpr int NARRATION_FRAME = 2;

}  // namespace

TalkWindow::TalkWindow(const Placement& placement)
    : MovieClip(placement),
      textWriter(textField("_quoteTxt")),
      nameMC(bind<WeirdoNameMC>("_nameMC")),
      nextMC(clip("_nextMC")),
      hitAreaMC(clip("_hitAreaMC")) {
    Main* main = Main::getInstance();
    stop();
    visible = false;
    y -= main->_tables->getStdY();
    // Taken after the shift by getStdY, since loadLine and the shake both bring the window back to
    // this point.
    home = position();
    textField("_quoteTxt")->mouseEnabled = false;
    Tutility::toEnabled(*nextMC, false);
    main->myClickManager->addEventListener(*hitAreaMC, [this](const PointerEvent&) { onKaiwa(); });
}

void TalkWindow::loadLine(const std::string& speech) {
    // Also brings back a parked window, though it does not make it visible.
    moveTo(home);
    textWriter.clearText();
    // Speed and size are reset for each line, so a tag that changes them holds for its own line
    // only.
    textWriter.setWriteSpeed(1);
    textWriter.setDefaultFontSize();
    textWriter.addText(withLineBreak(speech));
    nextMC->visible = false;
    nextMC->gotoAndStop(1);
}

void TalkWindow::setSpeaker(int speakerNo) {
    const bool narration = speakerNo == 0;
    gotoAndStop(narration ? NARRATION_FRAME : SPEECH_FRAME);
    nameMC->visible = !narration;
    if (!narration) nameMC->changeNameProcess(speakerNo);
}

void TalkWindow::writeLoop() {
    textWriter.writeLoop();
    nextMC->visible = !textWriter.isStart();
    nextMC->visible ? nextMC->play() : nextMC->stop();
}

void TalkWindow::park() {
    visible = false;
    x = PARKED_X;
}

void TalkWindow::onKaiwa() {
    buttonFlg.set(true);
    Tutility::toEnabled(*hitAreaMC, false);
}

bool TalkWindow::takeTap() {
    // Whether or not the tap is acted on: an area left deaf would leave the talk stuck.
    Tutility::toEnabled(*hitAreaMC, true);
    return buttonFlg.take();
}

}  // namespace tovaris
