#pragma once

#include "platform/display/MovieClip.h"

namespace tovaris {

/// The miss: a pause for suspense, then a cross that flashes twice. It rests, empty, on its last frame.
class IncorrectAnimMC : public MovieClip {
public:
    IncorrectAnimMC() : MovieClip("game/IncorrectAnimMC") {
        for (const int frame : {1, 41, 52})
            addFrameScript(frame, [this] { clip("_batuMC")->visible = false; });
        for (const int frame : {38, 44}) addFrameScript(frame, [this] { clip("_batuMC")->visible = true; });
        addFrameScript(totalFrames(), [this] { stop(); });
    }
};

}  // namespace tovaris
