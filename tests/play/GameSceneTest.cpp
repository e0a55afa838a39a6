/*
 * Plays chapters as a user would and compares what is on screen with the progress that is kept.
 * Each test builds a flat for one tenant tag, enters or searches a chapter, and lets the fixture's
 * player answer, miss or read the talk. The scene's part shows how far the flow has come, and a
 * restart shows which progress had already been saved.
 */
#include <gtest/gtest.h>

#include "Main.h"
#include "SelectScene.h"
#include "TitleScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "platform/display/TextField.h"
#include "support/FixtureFlat.h"

namespace tovaris {
namespace {

using enum GameScene::Part;

int pinkMarks(Driver& game) {
    int shown = 0;
    for (const char* mark : {"_batuMarkPink1MC", "_batuMarkPink2MC", "_batuMarkPink3MC"})
        shown += game.find(mark) != nullptr;
    return shown;
}

TEST(GameScene, FiveChaptersFollowEachOtherAndAreSaved) {
    FixtureFlat flat("MUSCLE");
    flat.enter(1);
    for (int chapter = 1; chapter <= 5; ++chapter) {
        flat.player.scene();
        ASSERT_EQ(flat.game.main().pro->getStageSelectStat(), chapter);
        // Only the first three chapters offer a hint button.
        EXPECT_EQ(flat.game.find("_headerMC/_hintBtn") != nullptr, chapter <= 3);
        flat.player.playChapter();
    }
    EXPECT_EQ(flat.game.main().soundMaster->sm->getCurrentBGM(), "BGM_AFTER");

    flat.restart();
    // Fetched after the restart, so that the checks read the reloaded progress and not the objects
    // that played the chapters.
    Pro& pro = *flat.game.main().pro;
    EXPECT_TRUE(pro.getCheckStageClear(1));
    EXPECT_TRUE(pro.getCheckStageAfter(1));
    EXPECT_FALSE(pro.getTutorialTiming());
}

TEST(GameScene, ARightAnswerIsSavedBeforeItsResultShows) {
    FixtureFlat flat("BABY");
    flat.search(1);
    flat.player.answer();
    // The restart follows the answer with no wait for the result, so the step passes only if it
    // was saved by then.
    flat.restart();
    EXPECT_GE(flat.game.main().pro->getStatStep(1, 1), Tables::STEP_CLEAR_TAIKI);
}

TEST(GameScene, ThreeMissesLeadToTheFailureTalkAHintAndARetry) {
    FixtureFlat flat("BABY");
    flat.search(2);
    EXPECT_EQ(dynamic_cast<TextField&>(*flat.game.get("_questionTitleTxt")).text(), "question_2");
    for (int misses = 1; misses <= 3; ++misses) {
        flat.player.miss();
        EXPECT_EQ(pinkMarks(flat.game), misses);
        // Two misses return to the search; the third starts the fade that leads to the failure
        // talk.
        EXPECT_EQ(flat.part(), misses < 3 ? PART_TAP : PART_FADE_IN);
    }
    flat.player.awaitLine();
    EXPECT_EQ(flat.part(), PART_FAILURE);
    flat.player.readTalk();

    flat.game.tapWhenReady("_resultPop/_hintBtn");
    flat.game.tapWhenReady("_hintPop/_hintBtn");
    EXPECT_EQ(dynamic_cast<TextField&>(*flat.game.get("_hintTxt")).text(), "ふたつめ");
    flat.game.tapWhenReady("_hintPop/_close2Btn");
    flat.game.tapWhenReady("_resultPop/_retrayBtn");

    flat.player.readTalk();
    // The retry clears the three marks, while the hint that was obtained outlives even a restart,
    // as the checks below show.
    EXPECT_EQ(pinkMarks(flat.game), 0);
    flat.restart();
    EXPECT_EQ(flat.game.main().pro->getHintStat(1, 2), 1);
    EXPECT_EQ(flat.game.main().pro->getStatStep(1, 2), Tables::STEP_TAIKI);
}

TEST(GameScene, WithoutAVideoAPhoneGetsTheNoticeAndNoReward) {
    FixtureFlat flat("BABY", {}, {.device = DeviceKind::android});
    flat.search(2);
    flat.game.tap("_headerMC/_hintBtn");
    flat.game.tapWhenReady("_hintPop/_hintBtn");
    EXPECT_TRUE(flat.game.find("_noAdPop"));
    EXPECT_EQ(flat.game.main().pro->getHintStat(1, 2), 0);

    flat.enter(4);
    flat.player.readTalk();
    flat.game.tapWhenReady("_afterPop/_kininaruBtn");
    flat.game.tapWhenReady("_noAdPop/_closeBtn");
    // Closing the notice leads back to the offer and not onward; only declining the offer reaches
    // the result.
    EXPECT_EQ(flat.part(), PART_AFTER_POP);
    flat.game.tapWhenReady("_afterPop/_kyominaiBtn");
    EXPECT_EQ(flat.part(), PART_RESULT);
    EXPECT_EQ(flat.game.main().pro->getStatStep(1, 5), Tables::STEP_MIKAIHO);
}

TEST(GameScene, TheBackButtonIsDroppedDuringAMissAndActsInTheSearch) {
    FixtureFlat flat("BABY");
    flat.search(2);
    flat.player.pointAt({150, 400});
    flat.player.confirm();
    flat.game.tap("_headerMC/_backBtn");
    // If the tap had been kept for later instead of dropped, the scene would be left during the
    // ten frames after the search resumes.
    flat.player.awaitSearch();
    flat.game.frames(10);
    ASSERT_EQ(flat.part(), PART_TAP);

    flat.game.tap("_headerMC/_backBtn");
    flat.game.settle();
    EXPECT_TRUE(flat.game.findOfType<SelectScene>());
}

TEST(GameScene, TheDoorOpensAfterTheKnock) {
    FixtureFlat flat("BABY");
    std::map<std::string, int> heardAt;
    int frame = 0;
    // Must be set before entering, so that frame 0 is the first one with a room.
    flat.game.afterFrame = [&] {
        const auto scene = flat.game.findOfType<GameScene>();
        if (!scene || !scene->room()) return;
        for (const char* name : {"SE_DOOR_KNOCK", "SE_DOOR_OPEN"}) {
            // emplace does not replace an existing entry, so the map keeps the first frame on
            // which each sound plays and ignores the frames that follow.
            if (flat.game.main().soundMaster->sm->findSE(name)->isPlay()) heardAt.emplace(name, frame);
        }
        ++frame;
    };
    flat.enter(1);
    flat.player.awaitLine();
    EXPECT_NEAR(heardAt["SE_DOOR_KNOCK"], 60, 1);
    EXPECT_EQ(heardAt["SE_DOOR_OPEN"], 105);
    EXPECT_FALSE(flat.game.find("_cutInMC"));
}

TEST(GameScene, AChapterWithoutARoomLeadsToTheTitle) {
    FixtureFlat flat("NOBODY");
    // The tag has no room, so the play falls back to the title and leaves no half-built game scene
    // behind.
    flat.enter(1);
    EXPECT_TRUE(flat.game.findOfType<TitleScene>());
    EXPECT_FALSE(flat.game.findOfType<GameScene>());
}

}  // namespace
}  // namespace tovaris
