#pragma once

#include <vector>

#include "common/Latch.h"
#include "mc/PictureSlot.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

class ArrowMC;
class Main;

/// The paging control: two arrows, and between them a row of dots to press and drag along. It keeps the page
/// number but moves no pages; its scene polls the orders. It must stand at x = 0, unscaled, because it
/// compares its own positions with the pointer's.
class FooterMC : public MovieClip {
public:
    explicit FooterMC(const Placement& placement);

    void play_loop();
    int getPageMax() const { return static_cast<int>(dots.size()); }
    int getPageNo() const { return pageNo; }

    /// Sets the arrows by the page ends, and makes the footer responsive.
    void checkButtonStat();
    /// Shuts the footer until the next `checkButtonStat`.
    void startRoomReleaseProcess();
    /// Makes the page current without an order.
    void changeMomentarilyPage(int page);

    // When one of these is raised, `getPageNo` already gives the new page.
    Latch<bool> pageLeftOrderFlg;
    Latch<bool> pageRightOrderFlg;
    Latch<int> pageJumpOrderFlg;  ///< The page that was left.

private:
    enum class Button { NONE, BUTTON_LEFT, BUTTON_RIGHT };
    enum class Touch { NONE, TOUCH_DOWN, TOUCH_UP, TOUCH_MOVE };

    void createDots(int count);
    void listen();
    void pageMovementReflevtion(int page);
    void switchArrowsOff();
    bool turnPage(Button button);
    void beginDrag();
    void followDrag();
    void endDrag();
    void dragTo(int page);
    /// The page of the first dot that is nearest to the pointer.
    int nearestPage() const;
    int distanceToDot(int page) const;
    int absoluteValue(const DisplayObject& object) const;

    Main* const main;
    const Ref<ArrowMC> leftBtn;
    const Ref<ArrowMC> rightBtn;
    const Ref<MovieClip> numberOfPageMC;
    PictureSlot pageNumber;
    std::vector<Ref<MovieClip>> dots;
    int pageNo = 1;
    int movePageNo = 0;  ///< The page under the finger; 0 while no drag runs.
    Latch<Button> buttonFlg;
    Latch<Touch> touchFlg;
    Point touchPoint;
};

}  // namespace tovaris
