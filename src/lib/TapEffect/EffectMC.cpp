/*
 * Runs one effect clip between two states, playing where it was started or parked hidden on its
 * last frame.
 */
#include "lib/TapEffect/EffectMC.h"

#include "common/Parking.h"
#include "lib/Tutility.h"

namespace tovaris {

EffectMC::EffectMC() : MovieClip("frame/EffectMC") {
    Tutility::toEnabled(*this, false);
    stopAnim();
}

void EffectMC::startAnim(double posX, double posY) {
    // Rewinds first: stopAnim leaves the last frame, on which playLoop would park the effect
    // again.
    gotoAndStop(1);
    Tutility::_playAllClips(*this);
    moveTo({posX, posY});
    visible = true;
    if (parent()) parent()->addChild(shared_from_this());
}

void EffectMC::stopAnim() {
    visible = false;
    gotoAndStop(totalFrames());
    Tutility::_stopAllClips(*this);
    x = PARKED_X;
}

void EffectMC::playLoop() {
    if (isDisp() && currentFrame() == totalFrames()) stopAnim();
}

}  // namespace tovaris
