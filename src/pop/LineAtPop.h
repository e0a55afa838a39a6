#pragma once

#include "pop/AdHidingPop.h"

namespace tovaris {

// Invites the player to follow the maker's account on the messaging service.
class LineAtPop : public AdHidingPop {
public:
    explicit LineAtPop(const Placement& placement = "pop/LineAtPop");

private:
    static constexpr int BUTTON_ADD = 100;

    void onButton(int code) override;
};

}  // namespace tovaris
