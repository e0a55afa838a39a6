#pragma once

#include "pop/BasePop.h"

namespace tovaris {

// Asks whether the game is fun and, only if it is, for a store review. Every way through ends in thanks.
class ReviewPop : public BasePop {
public:
    explicit ReviewPop(const Placement& placement = "pop/ReviewPop");

    void popOpen();

private:
    void onButton(int code) override;
};

}  // namespace tovaris
