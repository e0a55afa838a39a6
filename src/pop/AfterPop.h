#pragma once

#include "pop/BasePop.h"

namespace tovaris {

// Offers the tenant's after-story for a rewarded video. It never closes: either answer covers or ends the
// scene. Its buttons take no touch until it has fully appeared: the not-interested one lies where the talk
// window was, and the taps that read the talk through would decline an offer not yet seen.
class AfterPop : public BasePop {
public:
    explicit AfterPop(const Placement& placement = "pop/AfterPop");

    void popOpen();
    void play_loop() override;
    void changeAdBtnEnabled(bool enabled);

    // The answers, for the owner to read and reset: watch, and not interested.
    int kininaruFlg = 0;
    int kininaranaiFlg = 0;

private:
    enum Button { BUTTON_KININARU = 1, BUTTON_KYOMINAI };

    void onButton(int code) override;

    Ref<MovieClip> kininaruBtn = part("_kininaruBtn");
    Ref<MovieClip> kyominaiBtn = part("_kyominaiBtn");
    bool appearing = false;
};

}  // namespace tovaris
