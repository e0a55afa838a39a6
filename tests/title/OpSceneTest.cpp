/*
 * Plays the opening through a GameDriver and checks how it pages. The fixture taps its way from
 * the title into the story, and both tests then alternate between letting frames run and tapping
 * the picture.
 */
#include <gmock/gmock.h>

#include <set>

#include "GameScene.h"
#include "Main.h"
#include "lib/Pro.h"
#include "mc/opening/OpMC.h"
#include "pilot/GameDriver.h"
#include "platform/display/TextField.h"
#include "system/scene/SceneController.h"

namespace tovaris {
namespace {

class Opening : public testing::Test {
protected:
    static constexpr Point PICTURE{320, 400};

    Opening() {
        // The story can be looked up only once the tap has brought it on, hence a settle after the
        // tap as well as before it.
        game.settle();
        game.tap("_startBtn");
        game.settle();
        story = game.findOfType<OpMC>();
    }

    std::string caption() const { return story->textField("_quoteTxt")->text(); }
    void readPage() { game.frames(90); }

    GameDriver game;
    Ref<OpMC> story;
};

TEST_F(Opening, WaitsAtEveryPageAndEndsInTheFirstFlat) {
    std::set<std::string> captions;
    for (const int stop : {14, 41, 67, 69, 71, 73, 75, 77}) {
        SCOPED_TRACE(stop);
        readPage();
        EXPECT_EQ(story->currentFrame(), stop);
        EXPECT_TRUE(game.find("_nextMC"));
        // False at 14 and true from 41 on, so text4 must be hidden on the first page alone.
        EXPECT_EQ(story->clip("text4")->visible, stop > 14);
        EXPECT_THAT(caption(), testing::Not(testing::HasSubstr("##")));
        // The insertion reports false for a caption already in the set, so two pages with the same
        // words fail here.
        EXPECT_TRUE(captions.insert(caption()).second);
        game.tap(PICTURE);
    }
    EXPECT_FALSE(game.find("_quoteTxt"));
    EXPECT_FALSE(game.find("_nextMC"));

    game.until("the last frame", [&] { return story->currentFrame() == 115; });
    // At 30 fps this runs 44 frames, one short of a second and a half, and no scene change may
    // have begun by then.
    game.frames(game.main().fps * 3 / 2 - 1);
    EXPECT_FALSE(game.main().sceneController->isChanging());
    game.frames();
    game.settle();
    EXPECT_TRUE(game.findOfType<GameScene>());
    EXPECT_GT(game.main().pro->getOpFlg(), 0);
}

TEST_F(Opening, DropsTapsUntilThePageIsComplete) {
    game.tap(PICTURE);
    EXPECT_EQ(story->currentFrame(), 1);
    EXPECT_EQ(caption(), "");

    game.until("the first stop", [&] { return story->currentFrame() == 14; });
    game.tap(PICTURE);
    const std::string halfTyped = caption();
    readPage();
    EXPECT_EQ(story->currentFrame(), 14);
    // The caption must have grown since the tap, which proves that the tap came while it was still
    // being typed out.
    EXPECT_LT(halfTyped.size(), caption().size());
}

}  // namespace
}  // namespace tovaris
