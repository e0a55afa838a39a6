/*
 * Steps MyMove by hand and checks where the object stands and how often the end function ran. No
 * frames are run, so a move advances only through play_loop(). The end function is due once for a
 * move that arrives, and not at all for one that is cut short.
 */
#include "lib/MyMove.h"

#include "support/BlankGame.h"

namespace tovaris {
namespace {

struct MyMoveTest : testing::Test {
    int stepsToEnd() {
        int steps = 0;
        // The cap turns a move that never ends into a wrong count instead of a hang.
        for (; mover.isMoving() && steps < 1000; ++steps) mover.play_loop();
        return steps;
    }

    BlankGame game;
    Ref<Sprite> object = std::make_shared<Sprite>();
    MyMove mover;
    int ends = 0;
    MyMove::EndFunction countEnd = [this] { ++ends; };
};

TEST_F(MyMoveTest, CoversAShareOfWhatIsLeftEachStepAndEndsOnTheTarget) {
    mover.moveSet(*object, 384, -512, 0.5, countEnd);  // 640 units away
    mover.play_loop();
    mover.play_loop();
    EXPECT_EQ(object->position(), (Point{288, -384}));
    // Ten steps in all: 640 halved ten times leaves 0.625, and the last step puts the object
    // exactly on the target.
    EXPECT_EQ(stepsToEnd(), 8);
    mover.play_loop();
    EXPECT_EQ(object->position(), (Point{384, -512}));
    EXPECT_EQ(ends, 1);
}

TEST_F(MyMoveTest, TheEndFunctionMayStartTheNextMove) {
    // The first move has no distance and ends in one step. Its end function replaces the move
    // while that step is still running, so isMoving() stays true and the count goes on. The factor
    // is the share that remains: 640 * 0.8^29 is about 0.99.
    mover.moveSet(*object, 0, 0, 0.8, [this] { mover.moveSet(*object, 640, 0, 0.8, countEnd); });
    EXPECT_EQ(stepsToEnd(), 1 + 29);
    EXPECT_EQ(ends, 1);
}

TEST_F(MyMoveTest, AMoveThatIsReplacedStoppedOrOrphanedNeverReportsItsEnd) {
    mover.moveSet(*object, 100, 0, 0.5, countEnd);
    mover.moveSet(*object, 200, 0, 0.5, countEnd);
    mover.moveAllStop();
    // Stopping puts the object on its target although no step was made.
    EXPECT_EQ(object->x, 200);

    mover.moveSet(*object, 300, 0, 0.5, countEnd);
    object.reset();
    // The mover does not keep the object alive; it gives up at the next step.
    EXPECT_EQ(stepsToEnd(), 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(MyMoveTest, FallsAndTurnsEndExactly) {
    mover.moveSetGravity(*object, 10, -300, "NONE", 5, countEnd);
    mover.play_loop();
    EXPECT_DOUBLE_EQ(object->y, -7.45);
    stepsToEnd();
    EXPECT_EQ(object->position(), (Point{10, -300}));

    mover.moveRotationSet(*object, 100, 0.5, countEnd);
    EXPECT_EQ(stepsToEnd(), 15);
    EXPECT_EQ(object->rotation, 100);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace tovaris
