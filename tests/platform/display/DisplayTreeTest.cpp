/*
 * Builds small display trees and checks timelines, bounds, touch targets, event order and timers.
 * The driver owns the runtime, whose stage, art library and pointer router the helpers use. A
 * frame of the driver first moves the clips on and runs their frame scripts, then calls the tick
 * listeners. Touches are either looked up directly with targetAt() or sent as whole gestures,
 * which run the listeners too.
 */
#include <gmock/gmock.h>

#include "pilot/Driver.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/PointerRouter.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/Printers.h"

namespace tovaris {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DisplayTree : public testing::Test {
protected:
    // Five frames; "_ball" stands at (100, 50), rolls 40 to the right and is hidden on frame 4.
    static void addRollSymbol() {
        // Motion is added to the place the child stands at: x gains 10 a frame, so frame 4 gives
        // 100 + 30 = 130. Frames count from 1, and the shown ranges include both ends.
        PlacedChild ball{"_ball", GroupArt{std::make_shared<Symbol>()}, {100, 50}};
        ball.motion = {{Property::x, {{1, 0, Easing::linear}, {5, 40, Easing::linear}}}};
        ball.shown = {{1, 3}, {5, 5}};
        runtime().art().addSymbol({"Roll", 5, {{"LATE", 4}}, {}, {ball}});
    }

    static Ref<Sprite> addBox(Sprite& parent, const std::string& name, const Rect& rect) {
        auto box = parent.addNew<Sprite>();
        box->name = name;
        box->addNew<Shape>(rect, 0xff0000);
        return box;
    }

    static std::string targetAt(Point point) { return runtime().pointer().targetAt(point)->name; }

    Driver driver;
    Stage& stage = runtime().stage();
};

TEST_F(DisplayTree, TimelineLoopsUnattachedAndWritesOnlyWhatItAnimates) {
    addRollSymbol();
    const auto clip = std::make_shared<MovieClip>("Roll");
    const auto ball = clip->clip("_ball");
    // The timeline moves x alone, so a y set by code must survive every frame.
    ball->y = 7;
    driver.frames(3);
    EXPECT_EQ(clip->currentFrameLabel(), "LATE");
    EXPECT_EQ(ball->position(), (Point{130, 7}));
    EXPECT_FALSE(ball->visible);
    // From frame 4 through 5 and round to 1.
    driver.frames(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(ball->visible);

    ball->play();
    EXPECT_FALSE(ball->isPlaying()) << "it has one frame";
    EXPECT_THAT([&] { clip->clip("_bat"); },
                ThrowsMessage<std::logic_error>(HasSubstr("\"Roll\" has no clip \"_bat\"")));
}

TEST_F(DisplayTree, ScriptsRunOnEntryBeforeTheTickListeners) {
    addRollSymbol();
    const auto clip = std::make_shared<MovieClip>("Roll");
    std::vector<std::string> calls;
    clip->addFrameScript(1, [&] { calls.push_back("1"); });
    // The jump happens inside a script: frame 2 is entered, its script goes to 4, and the script
    // of 4 runs before the first tick listener is called.
    clip->addFrameScript(2, [&] { clip->gotoAndStop("LATE"); });
    clip->addFrameScript(4, [&] { calls.push_back("4"); });
    const auto tick = runtime().onTick([&] { calls.push_back("tick"); });
    driver.frames(2);
    // The clip already stands on frame 4, so this enters nothing and the script does not run
    // again.
    clip->gotoAndStop(4);
    EXPECT_THAT(calls, ElementsAre("1", "4", "tick", "tick"));
}

TEST_F(DisplayTree, BoundChildStandsInPlaceFromItsConstructorAndKeepsMoving) {
    struct Ball : MovieClip {
        // The placement has to be applied before this body runs: 50 + 5 gives the 55 expected
        // below. Set any later, it would overwrite the shift.
        explicit Ball(const Placement& placement) : MovieClip(placement) { y += 5; }
    };
    addRollSymbol();
    const auto clip = std::make_shared<MovieClip>("Roll");
    const auto ball = clip->bind<Ball>("_ball");
    driver.frames();
    EXPECT_EQ(ball->position(), (Point{110, 55}));
    // The bound object takes the place of the drawn child instead of joining it.
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST_F(DisplayTree, BoundsIncludeHiddenChildrenAndWidthScales) {
    const auto box = addBox(stage, "box", {0, 0, 10, 10});
    addBox(*box, "hidden", {30, 10, 10, 10})->visible = false;
    box->moveTo({5, 5});
    // With the hidden child the box spans 40 by 20, so a width of 80 means a scale of 2 and leaves
    // the height at 20. Without it the scale would be 8.
    box->setWidth(80);
    EXPECT_EQ(box->globalBounds(), (Rect{5, 5, 80, 20}));
}

// The steps build on each other, each keeping what the earlier ones set. At x 160 both boxes
// overlap; at x 240 there is only the upper one.
TEST_F(DisplayTree, TouchesGoToTheTopmostResponsiveObject) {
    const auto room = addBox(stage, "room", {0, 0, 10, 10});
    const auto below = addBox(*room, "below", {100, 100, 100, 100});
    const auto above = addBox(*room, "above", {150, 100, 100, 100});
    above->alpha = 0;
    EXPECT_EQ(targetAt({160, 110}), "above") << "transparent objects are hit";
    above->mouseEnabled = false;
    EXPECT_EQ(targetAt({160, 110}), "below") << "a deaf child lets the search go on";
    EXPECT_EQ(targetAt({240, 110}), "room") << "or leaves the touch to its ancestor";
    above->visible = false;
    EXPECT_EQ(targetAt({240, 110}), "") << "hidden objects are skipped";

    // The mask leaves x 100 to 120 of the box open to touches. It is the topmost child there, yet
    // takes none itself.
    below->setMask(addBox(*room, "mask", {100, 100, 20, 20}));
    EXPECT_EQ(targetAt({110, 110}), "below");
    EXPECT_EQ(targetAt({130, 110}), "");
    room->mouseChildren = false;
    EXPECT_EQ(targetAt({110, 110}), "room");

    // A hit area replaces the object's own drawing, which is why (5, 5) no longer hits, and it
    // works while hidden.
    room->hitArea = addBox(*room, "area", {300, 300, 10, 10});
    room->hitArea->visible = false;
    EXPECT_EQ(targetAt({305, 305}), "room");
    EXPECT_EQ(targetAt({5, 5}), "");
}

TEST_F(DisplayTree, DrawingsAreHitByTheirPixelsAndBitmapsByTheirRectangle) {
    // Only the left half is filled. The drawing lies on top, so a touch at x 15 falls through its
    // clear pixels to the bitmap, which takes touches over its whole rectangle.
    const auto image = std::make_shared<BitmapData>(20, 20);
    image->fillRect({0, 0, 10, 20}, 0xff000000);
    stage.addNew<Sprite>()->addNew<Bitmap>(image)->parent()->name = "bitmap";
    stage.addNew<Sprite>()->addNew<Picture>(image)->parent()->name = "drawing";
    EXPECT_EQ(targetAt({5, 5}), "drawing");
    EXPECT_EQ(targetAt({15, 5}), "bitmap");
}

TEST_F(DisplayTree, EventsBubbleAndSurviveTheirTargetBeingTornDown) {
    const auto room = addBox(stage, "room", {0, 0, 200, 200});
    // Held by plain reference: once the release listener has removed it, nothing in this test
    // keeps it alive. The click that follows still reads the target's name, so the event must hold
    // on to it.
    Sprite& button = *addBox(*room, "button", {0, 0, 50, 50});
    std::vector<std::string> calls;
    const auto note = [&](std::string what) {
        return
            [&calls, what](const PointerEvent& event) { calls.push_back(what + " " + event.target->name); };
    };
    const Connection listeners[] = {
        button.on(PointerEventType::rollOut, note("out")), room->on(PointerEventType::rollOut, note("out")),
        button.on(PointerEventType::release, [&](const PointerEvent&) { room->removeChild(button); }),
        room->on(PointerEventType::click, note("click"))};
    // Leaves the button before letting go, so there is a roll-out but no click, and the release
    // does not reach the button. The room hears nothing of the roll-out, as that event does not
    // bubble.
    driver.drag({10, 10}, {100, 100}, 1);
    driver.tap(Point{10, 10});
    EXPECT_THAT(calls, ElementsAre("out button", "click button"));
    EXPECT_FALSE(driver.find("button"));
}

TEST_F(DisplayTree, TimersRunInOrderWithoutTicksAndEndWithTheirHandles) {
    std::string calls;
    // A rate of 0 stops the ticks but not the timers.
    stage.frameRate = 0;
    const auto tick = runtime().onTick([&] { calls += "t"; });
    Connection dropped = runtime().after(20, [&] { calls += "x"; });
    // Both timers are due at 10 and run in the order they were made. The first drops the one due
    // at 20 before its turn, so no x appears.
    const auto first = runtime().after(10, [&] { calls += "a", dropped = {}; });
    const auto second = runtime().after(10, [&] { calls += "b"; });
    Connection repeating = runtime().every(40, [&] {
        calls += "r";
        // Ends itself from inside its own call, after running at 40 and 80.
        if (runtime().millis() == 80) repeating.disconnect();
    });
    runtime().advance(1000);
    stage.frameRate = 30;
    // 100 ms at 30 frames a second hold three ticks.
    runtime().advance(100);
    EXPECT_EQ(calls, "abrrttt");
    EXPECT_FALSE(first.connected());
}

}  // namespace
}  // namespace tovaris
