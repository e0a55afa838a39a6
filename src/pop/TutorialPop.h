#pragma once

#include "pop/BasePop.h"

namespace tovaris {

// How to play, shown at the first search ever. Its body is a looping demonstration: tap, then confirm.
class TutorialPop : public BasePop {
public:
    explicit TutorialPop(const Placement& placement = "pop/TutorialPop");

    void popOpne() { openCommon(); }
};

}  // namespace tovaris
