#pragma once

#include "pop/BasePop.h"

namespace tovaris {

// Says that no rewarded video can be played just now.
class NoAdPop : public BasePop {
public:
    explicit NoAdPop(const Placement& placement = "pop/NoAdPop") : BasePop(placement) {
        addPopScripts(3, 5);
        addCloseButton(part("_closeBtn"));
    }

    void _open() { openCommon(); }
};

}  // namespace tovaris
