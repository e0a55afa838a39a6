/*
 * Steps a scene change frame by frame and checks which hooks of the old and the new scene run, in
 * what order and in which frame. toScene makes the request and the old scene's remove hook runs at
 * once; the swap waits until the loading curtain has closed, and the new scene starts as it opens.
 * takeHooks empties the list it returns, so an expectation covers what happened since the previous
 * call.
 */
#include "lib/Loading.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SceneChangeTest : testing::Test {
    int framesUntilStarted() {
        // Gives the frame, counted from 1, in which B starts, or -1 after 199 frames without a
        // start. Other hooks seen on the way are thrown away.
        for (int frame = 1; frame < 200; ++frame) {
            game.frames();
            if (std::ranges::count(game.takeHooks(), "B start") > 0) return frame;
        }
        return -1;
    }

    BlankGame game;
    SceneController& scenes = game.scenes();
};

TEST_F(SceneChangeTest, SwapsBehindTheClosedCurtainAndStartsAsItOpens) {
    const auto image = std::make_shared<BitmapData>(4, 4);
    game.scene().addNew<Bitmap>(image);
    // Weak, so that the test does not itself keep the old scene alive and expired() can show its
    // release.
    const std::weak_ptr old = scenes.scene();

    scenes.toScene(ProbeScene::B);
    EXPECT_THAT(game.takeHooks(), ElementsAre("A remove"));
    // The swap falls in the eighth frame, so seven must pass without a hook.
    game.frames(7);
    EXPECT_THAT(game.takeHooks(), IsEmpty());
    game.frames();
    EXPECT_THAT(game.takeHooks(), ElementsAre("A delete", "B build"));
    EXPECT_EQ(game.main().children().back(), scenes.loading);

    // Eight frames are already spent and B starts 17 later: 80 % of 30 frames is 24, and the start
    // comes one frame after that.
    EXPECT_EQ(8 + framesUntilStarted(), 25) << "the frame after 80 % of a second's frames";
    game.frames(6);
    EXPECT_TRUE(scenes.isChanging());
    game.frames();
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(game.scene().loops, 7);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(image->width(), 4) << "shared images must survive the teardown";
}

TEST_F(SceneChangeTest, StaysClosedUntilFramesArriveInTime) {
    runtime().stage().frameRate = 20;
    scenes.toScene(ProbeScene::B);
    EXPECT_EQ(framesUntilStarted(), -1);
    runtime().stage().frameRate = 30;
    EXPECT_GT(framesUntilStarted(), 0);
}

TEST_F(SceneChangeTest, ANewTargetWhileClosingReplacesTheOldOne) {
    scenes.toScene(ProbeScene::A);
    // Five frames are fewer than the eight of the closing, so A is still in place and its remove
    // hook must not run a second time.
    game.frames(5);
    scenes.toScene(ProbeScene::B);
    game.settle();
    EXPECT_THAT(game.takeHooks(), ElementsAre("A remove", "A delete", "B build", "B start"));
}

TEST_F(SceneChangeTest, ASceneLeftBeforeItsStartIsDroppedWithoutItsHooks) {
    scenes.toScene(ProbeScene::B);
    // Ten frames lie between the swap in the 8th and the start in the 25th, so B is built but has
    // not started.
    game.frames(10);
    game.takeHooks();
    const std::weak_ptr unstarted = scenes.scene();

    scenes.toScene(ProbeScene::A);
    game.settle();
    EXPECT_THAT(game.takeHooks(), ElementsAre("A build", "A start"));
    EXPECT_TRUE(unstarted.expired());
}

TEST_F(SceneChangeTest, ASuspensionInTheVeryFrameOfTheSwapOnlyDelaysIt) {
    const Connection earlierListener = runtime().onTick([this] {
        // Suspends in the tick in which the curtain is found closed, while the swap is still to
        // come.
        if (scenes.loading->isFinishedFadeOut()) runtime().deactivated.emit();
    });
    scenes.toScene(ProbeScene::B);
    game.frames(60);
    EXPECT_THAT(game.takeHooks(), ElementsAre("A remove"));

    game.resume();
    game.settle();
    EXPECT_THAT(game.takeHooks(), ElementsAre("A delete", "B build", "B start"));
}

TEST_F(SceneChangeTest, AnUnregisteredTargetIsAnErrorAtTheSwap) {
    // The factory is a working one, so the unknown name alone causes the error, and it surfaces in
    // settle rather than here.
    scenes.toScene({"Stranger", ProbeScene::A.create});
    EXPECT_THAT([this] { game.settle(); },
                testing::ThrowsMessage<std::logic_error>(
                    "★ERROR:[class Stranger]はシーンコントローラーに登録されていません！！"));
}

TEST(CurtainTest, HidesTheWholeOfTallAndWideScreens) {
    for (const DeviceKind device : {DeviceKind::iphone, DeviceKind::ipad}) {
        BlankGame game({.device = device});
        game.scenes().toScene(ProbeScene::B);
        game.frames(10);
        const BitmapData overNothing = game.screenshot();
        // The shape reaches far beyond the screen, so a gap at any edge of the curtain would
        // change a pixel.
        game.scene().addNew<Shape>(Rect{-500, -500, 2000, 2500}, 0x00ff00);
        EXPECT_TRUE(std::ranges::equal(game.screenshot().pixels(), overNothing.pixels()));
    }
}

}  // namespace
}  // namespace tovaris
