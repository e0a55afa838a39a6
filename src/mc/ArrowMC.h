#pragma once

#include "lib/Tutility.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// A browsing arrow. Where it leads nowhere it looks dull and takes no touches.
class ArrowMC : public MovieClip {
public:
    explicit ArrowMC(const Placement& placement) : MovieClip(placement) {
        Tutility::toEnabled(*clip("_onMC"), false);
        Tutility::toEnabled(*clip("_offMC"), false);
        stop();
    }

    void setOn(bool on) {
        gotoAndStop(on ? BUTTON_ON : BUTTON_OFF);
        Tutility::toEnabled(*this, on);
    }

private:
    static constexpr int BUTTON_ON = 1;
    static constexpr int BUTTON_OFF = 2;
};

}  // namespace tovaris
