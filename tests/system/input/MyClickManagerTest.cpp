/*
 * Checks the manager that turns pointer events into tints and handler calls on display objects.
 * Handlers do not run inside the event but are scheduled for shortly afterwards, so the tests must
 * let time pass before they look. The fixture's handlers append their names to one string, which
 * shows the order of the calls as well as their number, and takeCalls() runs the frames, returns
 * the string and empties it for the next step.
 */
#include "system/input/MyClickManager.h"

#include "lib/Tutility.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

constexpr Point ON{200, 200};
constexpr Point OFF{500, 900};

struct TouchTest : testing::Test {
    TouchHandler note(const char* what) {
        return [this, what](const PointerEvent&) { calls += what; };
    }
    std::string takeCalls() {
        game.frames();
        return std::exchange(calls, "");
    }

    BlankGame game;
    MyClickManager& clicks = *game.main().myClickManager;
    Ref<MovieClip> box = game.addBox(ON);
    std::string calls;
};

TEST_F(TouchTest, TintsAtOnceAndCallsAfterTheEventInOrder) {
    clicks.addEventListenerDownUp(*box, note("down "), note("up"));
    // An object that already has a registration ignores this one, so its text must not turn up
    // below.
    clicks.addEventListener(*box, note("the second registration"));

    game.press(ON);
    EXPECT_DOUBLE_EQ(box->colorTransform.greenMultiplier, 0.7);
    game.release(ON);
    EXPECT_EQ(box->colorTransform, ColorTransform{});
    // The tint follows the event at once, but the calls have not been made yet.
    EXPECT_EQ(calls, "");
    game.wait(1);
    EXPECT_EQ(calls, "down up");
}

TEST_F(TouchTest, AClickMustBeginAndStayOnTheObject) {
    clicks.addEventListener(*box, note("click"));
    clicks.addEventListenerOut(*box, note("out"));

    game.press(OFF);
    game.release(ON);
    EXPECT_EQ(takeCalls(), "");

    game.press(ON);
    game.move(OFF);
    EXPECT_EQ(box->colorTransform, ColorTransform{});
    // Leaving the object ends the click for good; coming back before the release does not revive
    // it.
    game.release(ON);
    EXPECT_EQ(takeCalls(), "out");

    // Both ends are 40 units from the centre on each axis and so still on the box: moving within
    // the object does not spoil a click.
    game.drag({160, 160}, {240, 240});
    EXPECT_EQ(takeCalls(), "click");
}

TEST_F(TouchTest, ScenesAndUnseenAreasAreNotTintedAndEventsReachAncestors) {
    // A fully transparent object still takes touches, but a tint would be pointless on it.
    box->alpha = 0;
    clicks.addEventListener(*box, note("box "));
    clicks.addEventListener(game.scene(), note("scene"));

    game.press(ON);
    EXPECT_EQ(box->colorTransform, ColorTransform{});
    EXPECT_EQ(game.scene().colorTransform, ColorTransform{});
    game.release(ON);
    EXPECT_EQ(takeCalls(), "box scene");
}

TEST_F(TouchTest, ADeafOrDisabledObjectCallsNothing) {
    clicks.addEventListener(*game.addBox({}, 50, box.get()), note("child "));
    clicks.addEventListener(*box, note("box"));

    // Disabling the box silences its child too, whereas setClickFlg below silences the box alone
    // and lets the child's call through.
    Tutility::toEnabled(*box, false);
    game.tap(ON);
    EXPECT_EQ(takeCalls(), "");

    Tutility::toEnabled(*box, true);
    clicks.setClickFlg(*box, false);
    game.tap(ON);
    EXPECT_EQ(takeCalls(), "child ");
}

TEST_F(TouchTest, KeysBelongToTheTargetOfTheEvent) {
    std::vector<int> keys;
    // The listener sits on the scene, yet the key is that of the object touched: 7 for the box,
    // and 0 for the second box, which was given none.
    clicks.addEventListener(game.scene(),
                            [&](const PointerEvent& event) { keys.push_back(clicks.getKey(event)); });
    clicks.setKey(*box, 7);
    game.addBox(OFF);

    game.tap(ON);
    game.tap(OFF);
    EXPECT_THAT(keys, testing::ElementsAre(7, 0));
}

TEST_F(TouchTest, ADragIsPolledEveryFrameOffThePressPointUntilSuspension) {
    std::vector<double> xs;
    clicks.addEventListenerMove(*box, [&](const PointerEvent& event) { xs.push_back(event.local.x); });

    game.press(ON);
    // The pointer has not left the press point, so these two frames report nothing.
    game.frames(2);
    game.move({230, 200});
    game.frames(2);
    game.suspend();
    game.resume();
    game.frames(2);
    // The move to x = 230 is 30 units from the box's origin at 200 and is reported once for each
    // of the two frames that follow. The suspension ends the drag, so the last two frames add
    // nothing.
    EXPECT_THAT(xs, testing::ElementsAre(30, 30));
}

TEST_F(TouchTest, RemovingAllKeepsOnlyTheContainersEmptiedEntryAndCallsAlreadyScheduled) {
    const auto child = game.addBox({}, 50, box.get());
    clicks.addEventListener(*child, note("child "));
    clicks.addEventListener(*box, note("box"));
    game.press(ON);
    game.release(ON);

    // Called between the release and the scheduled calls, which still run, unlike those of the
    // button manager.
    clicks.removeEventListenerAll(*box);
    EXPECT_EQ(takeCalls(), "child box");
    // The container keeps an entry without handlers while the child's is gone. That emptied entry
    // must not block the new registration below, as a live one would.
    EXPECT_TRUE(clicks.hitCheck(*box));
    EXPECT_FALSE(clicks.hitCheck(*child));

    clicks.addEventListener(*box, note("anew"));
    game.tap(ON);
    EXPECT_EQ(takeCalls(), "anew");
}

TEST_F(TouchTest, AScheduledCallNeverReachesADestroyedOwner) {
    const auto button = game.addBox({}, 50, box.get());
    clicks.addEventListener(*button, note("too late"));
    game.press(ON);
    game.release(ON);

    box->removeFromParent();
    // The test still holds the button itself; losing the box that contained it is enough to drop
    // the call.
    box.reset();
    EXPECT_EQ(takeCalls(), "");
}

}  // namespace
}  // namespace tovaris
