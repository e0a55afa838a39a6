#pragma once

#include "pop/BasePop.h"

namespace tovaris {

// Congratulates the player on the last question of the last room.
class LastClearPop : public BasePop {
public:
    explicit LastClearPop(const Placement& placement = "pop/LastClearPop") : BasePop(placement) {
        addPopScripts();
        addCloseButton(part("_closeBtn"));
    }

    void popOpen() { openCommon(); }
};

}  // namespace tovaris
