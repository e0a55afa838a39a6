#pragma once

#include "platform/display/MovieClip.h"

namespace tovaris {

/// One tap effect. It takes no touches, and is parked until started.
class EffectMC : public MovieClip {
public:
    EffectMC();

    /// Plays once at this stage position, above its siblings.
    void startAnim(double posX, double posY);
    void stopAnim();
    /// Once a frame: parks the effect when it has played.
    void playLoop();
    bool isDisp() const { return visible; }
};

}  // namespace tovaris
