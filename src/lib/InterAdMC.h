#pragma once

#include "lib/BaseInterAdMC.h"

namespace tovaris {

/// The static interstitial as drawn: a notice board, with a second picture for the idle player.
class InterAdMC : public BaseInterAdMC {
public:
    /// The clip, hidden at the bottom of Main.
    static Ref<InterAdMC> create();

private:
    InterAdMC() : BaseInterAdMC("ad/InterAdMC") {}

    void changeDispType(InterAdType type) override { gotoAndStop(type == InterAdType::HOUCHI ? 2 : 1); }
};

}  // namespace tovaris
