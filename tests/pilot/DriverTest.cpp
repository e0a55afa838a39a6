#include <gmock/gmock.h>

#include "pilot/Driver.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace tovaris {
namespace {

// The pilot's finger lands as a phone's does: a native view on the overlay takes every touch within its
// rectangle, also where it draws nothing, and an app in the background takes none.
class DriverFinger : public testing::Test {
protected:
    static constexpr Rect BUTTON{100, 100, 100, 100};

    DriverFinger() {
        button->addNew<Shape>(BUTTON, 0xff0000);
        runtime().stage().addChild(button);
    }

    // Two dots at opposite corners: its rectangle covers the button, its drawing does not.
    void openNativeView() {
        const Rect covered = runtime().stage().toScreen().apply(BUTTON);
        view->addNew<Shape>(Rect{covered.x - 10, covered.y - 10, 5, 5}, 0);
        view->addNew<Shape>(Rect{covered.right() + 5, covered.bottom() + 5, 5, 5}, 0);
        runtime().overlay().addChild(view);
    }

    Driver driver;
    Ref<Sprite> button = std::make_shared<Sprite>();
    Ref<Sprite> view = std::make_shared<Sprite>();
    int clicks = 0;
    Connection counting = button->on(PointerEventType::click, [this](const PointerEvent&) { ++clicks; });
};

TEST_F(DriverFinger, NeverReachesTheStageThroughANativeView) {
    openNativeView();
    driver.tap(BUTTON.centre());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(driver.touchPoint(*button));

    view->removeFromParent();
    driver.tap(BUTTON.centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverFinger, KeepsAGestureWithWhatLayUnderItsPress) {
    driver.press(BUTTON.centre());
    openNativeView();
    driver.frames();
    driver.release(BUTTON.centre());
    EXPECT_EQ(clicks, 1);

    driver.press(BUTTON.centre());
    view->removeFromParent();
    driver.release(BUTTON.centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverFinger, ReachesNothingWhileTheAppIsInTheBackground) {
    driver.suspend();
    driver.tap(BUTTON.centre());
    EXPECT_EQ(clicks, 0);

    driver.resume();
    driver.tap(BUTTON.centre());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tovaris
