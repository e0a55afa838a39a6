/*
 * Runs a door along its timeline: forwards by playing to open, backwards one frame per call to
 * close. The number plate on it is faded in separately and hidden when the door opens. Parking
 * takes the clip aside, and closing brings it back to the position noted at construction.
 */
#include "mc/game/CutInMC.h"

#include <algorithm>

#include "Main.h"
#include "common/Parking.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Tutility.h"
#include "mc/PictureSlot.h"

namespace tovaris {

CutInMC::CutInMC(const Placement& placement)
    : MovieClip(placement), roomNoMC(clip("_roomNoMC")), home(position()) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(totalFrames(), [this] {
        stop();
        visible = false;
    });
    Tutility::_stopAllClips(*this);
    Tutility::toEnabled(*roomNoMC, false);
    roomNoMC->alpha = 0;
}

void CutInMC::setRoomNo(int stageNo) {
    // The slot object is temporary, but its bitmap stays on as the plate's child; a later call
    // replaces it.
    PictureSlot(*roomNoMC).show(Main::getInstance()->bitmapDataMaster->getRoomNoBmp(stageNo));
}

bool CutInMC::fadeInRoomNo(double step) {
    const double wanted = roomNoMC->alpha + step;
    roomNoMC->alpha = std::min(1.0, wanted);
    // Reaching exactly 1 is not enough: with a step of 0.25 the fourth call makes the plate opaque
    // and the fifth returns true.
    return wanted > 1;
}

void CutInMC::open() {
    roomNoMC->visible = false;
    Tutility::_playAllClips(*this);
}

void CutInMC::park() {
    visible = false;
    x = PARKED_X;
    Tutility::_stopAllClips(*this);
}

void CutInMC::startClosing() {
    gotoAndStop(totalFrames());  // hides the clip, so showing it comes after
    visible = true;
    moveTo(home);
}

bool CutInMC::stepClosing() {
    prevFrame();
    return currentFrame() <= 1;
}

}  // namespace tovaris
