/*
 * Checks the helpers that start, stop, tear down and cache display objects, and the effect shown
 * where a tap lands. Each test builds clips under a box on a blank game's stage, calls a helper
 * and reads the tree afterwards. Time passes only through game.frames(), so whatever is done
 * between two such calls belongs to one frame.
 */
#include "lib/BitmapDataMaster.h"
#include "lib/McInBmpDisposer.h"
#include "lib/TapEffect/EffectMC.h"
#include "lib/TapEffect/TapEffectManager.h"
#include "lib/Tutility.h"
#include "platform/display/Bitmap.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

struct DisplayHelpersTest : testing::Test {
    // An effect that is still a child but hidden does not count, so an empty result means that
    // nothing is seen, not that nothing is left in the tree.
    std::vector<Point> effectsShown() {
        std::vector<Point> places;
        for (const auto& child : game.main().children()) {
            if (dynamic_cast<EffectMC*>(child.get()) && child->visible) places.push_back(child->position());
        }
        return places;
    }
    void click(Point at) {
        game.press(at);
        game.release(at);
    }

    BlankGame game;
    Ref<MovieClip> holder = game.addBox({320, 560}, 600);
    // Bound through the running game, so it must stay declared after it.
    BitmapDataMaster& images = *game.main().bitmapDataMaster;
};

TEST_F(DisplayHelpersTest, PlayAndStopReachClipsInsidePlainContainers) {
    // The Sprite in between has no timeline of its own, so the helpers must descend through it to
    // reach the clip.
    const auto nested = holder->addNew<Sprite>()->addNew<MovieClip>("frame/EffectMC");
    Tutility::_stopAllClips(*holder);
    EXPECT_FALSE(nested->isPlaying());
    Tutility::_playAllClips(*holder);
    EXPECT_TRUE(nested->isPlaying());
}

TEST_F(DisplayHelpersTest, TeardownStopsFreesAndDetaches) {
    const auto nested = holder->addNew<MovieClip>("frame/EffectMC");
    const auto image = std::make_shared<BitmapData>(4, 4);
    nested->addNew<Bitmap>(image);

    game.main().mcInBmpDisposer->deleteDisplayObject(holder, false);
    EXPECT_FALSE(nested->isPlaying());
    // The test still shares this image: freeing empties it for every holder, not just for the
    // bitmap.
    EXPECT_EQ(image->width(), 0);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_TRUE(holder->onStage());
    game.main().mcInBmpDisposer->deleteDisplayObject(holder);
    EXPECT_FALSE(holder->onStage());
}

TEST_F(DisplayHelpersTest, TeardownTakesAtMostFiveHundredChildrenFromAContainer) {
    const auto crowd = holder->addNew<Sprite>();
    for (int i = 0; i < 502; ++i) crowd->addNew<Sprite>();
    game.main().mcInBmpDisposer->deleteDisplayObject(crowd, false);
    // 502 less the limit of 500 leaves 2 behind.
    EXPECT_EQ(crowd->numChildren(), 2);
}

TEST_F(DisplayHelpersTest, TheCacheSharesAnImageAndReplacesOneThatWasFreed) {
    const auto plate = images.getRoomNoBmp(1);
    ASSERT_TRUE(plate);
    EXPECT_EQ(images.getRoomNoBmp(1), plate);
    EXPECT_FALSE(images.getRoomNoBmp(999));

    // The test's own reference keeps the freed image alive, so the cache has to notice that it is
    // empty and not just that it exists.
    plate->dispose();
    EXPECT_GT(images.getRoomNoBmp(1)->width(), 0);
}

TEST_F(DisplayHelpersTest, ATapEffectPlaysOnceAtAFramesLastTapButNotOverTheCurtain) {
    TapEffectManager effects;
    click({100, 400});
    // No frame runs between the two clicks, so only the later place gets an effect.
    click({200, 500});
    game.frames();
    EXPECT_THAT(effectsShown(), testing::ElementsAre(Point{200, 500}));
    game.frames(15);
    EXPECT_TRUE(effectsShown().empty());

    game.scenes().toScene(ProbeScene::B);
    click({200, 500});
    game.frames();
    EXPECT_TRUE(effectsShown().empty());
}

}  // namespace
}  // namespace tovaris
