#pragma once

#include "pop/BasePop.h"

namespace tovaris {

// A dialog that can open over the result overlay. The rectangle ad is a native view and would lie on top of
// it, so the dialog closes the ad and tells its owner when it may come back.
class AdHidingPop : public BasePop {
public:
    void popOpen();
    // True once after a close that started, as soon as the dialog has closed. Resets closeAdFlg.
    bool takeCloseAdFlg();

    int closeAdFlg = 0;

protected:
    explicit AdHidingPop(const Placement& placement);
    void onButton(int code) override;
};

}  // namespace tovaris
