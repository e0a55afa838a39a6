/*
 * Slides a page in from the side to x 0, or out and then into its parked, hidden state. A single
 * mover serves both directions and advances only through `play_loop`, so the owner must call that
 * each frame.
 */
#include "mc/SlidingPage.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/Parking.h"
#include "lib/Pro.h"

namespace tovaris {

namespace {
constexpr double SLIDE_RATIO = 0.5;
}

SlidingPage::SlidingPage(const Placement& placement) : MovieClip(placement), main(Main::getInstance()) {
    // A page slides by its own width, so nothing may stick out: neighbours would part or overlap.
    constexpr double BLEED = (Main::displayHeightMax - Main::stageHeight) / 2.0;
    clipRect = Rect{0, -BLEED, Main::stageWidth, Main::displayHeightMax};
}

int SlidingPage::stageAt(int page, int slot) {
    // With four slots to a page, slot 1 of page 2 is stage 5.
    return (page - 1) * Pro::ONE_PAGE_ROOM + slot;
}

void SlidingPage::addSlotButton(Sprite& slot, int stageNo, Latch<int>& touched) {
    if (main->myClickManager->hitCheck(slot)) return;
    // The latch is captured by reference, so it must live as long as the slot's listener.
    const auto latchKey = [this, &touched](const PointerEvent& event) {
        touched.set(main->myClickManager->getKey(event));
    };
    main->buttonManager->addEventListenerDownUp(slot, latchKey, ButtonManager::PRESS_SCALE, stageNo);
}

void SlidingPage::offScreenProcess() {
    visible = false;
    x = PARKED_X;
}

void SlidingPage::setCenterPage() {
    visible = true;
    x = 0;
}

void SlidingPage::moveIn(double fromX, MyMove::EndFunction onEnd) {
    visible = true;
    // The page must stand at its starting point before the move is set, as only the target is
    // passed on.
    x = fromX;
    mover.moveSet(*this, 0, y, SLIDE_RATIO, std::move(onEnd));
}

void SlidingPage::moveOut(double toX) {
    mover.moveSet(*this, toX, y, SLIDE_RATIO, [this] { offScreenProcess(); });
}

}  // namespace tovaris
