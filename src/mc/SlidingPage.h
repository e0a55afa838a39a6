#pragma once

#include "common/Latch.h"
#include "lib/MyMove.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

class Main;

/// One floor of a paged scene: four slots, one a flat. It waits hidden and parked until it slides in.
class SlidingPage : public MovieClip {
public:
    /// Fills the slots with the flats of that page, and parks the page.
    virtual void initProcess(int page) = 0;
    virtual void play_loop() { mover.play_loop(); }
    bool getIsMyMover() const { return mover.isMoving(); }

    void offScreenProcess();
    void setCenterPage();
    void setMoveInLeft(MyMove::EndFunction onEnd) { moveIn(-width(), std::move(onEnd)); }
    void setMoveInRight(MyMove::EndFunction onEnd) { moveIn(width(), std::move(onEnd)); }
    void setMoveOutLeft() { moveOut(-width()); }
    void setMoveOutRight() { moveOut(width()); }

protected:
    explicit SlidingPage(const Placement& placement);

    /// Pages and slots count from 1.
    static int stageAt(int page, int slot);
    /// Makes the slot a button that latches its stage number.
    void addSlotButton(Sprite& slot, int stageNo, Latch<int>& touched);

    Main* const main;

private:
    void moveIn(double fromX, MyMove::EndFunction onEnd);
    void moveOut(double toX);

    MyMove mover;
};

}  // namespace tovaris
