#include <gtest/gtest.h>

#include <optional>

#include "Main.h"
#include "lib/Pro.h"
#include "support/FixtureFlat.h"

namespace tovaris {
namespace {

// What is earned must be in the file at the end of the frame that earned it, for a kill may follow any frame.
class KillTest : public testing::Test {
protected:
    Pro& pro() { return *flat.game.main().pro; }

    // Taps the button once it stands still, and kills the game in the frame in which `earned` comes true.
    void tapAndKillOnceEarned(std::string_view button, const std::function<bool()>& earned) {
        std::optional<Rect> before;
        flat.game.until(std::string(button), [&] {
            const auto now = flat.game.canTouch(button) ? std::optional(flat.game.get(button)->globalBounds())
                                                        : std::nullopt;
            return std::exchange(before, now) == now && now;
        });
        const Point point = *flat.game.touchPoint(*flat.game.get(button));
        flat.game.press(point);
        flat.game.frames();
        flat.game.release(point);
        flat.game.until("the reward", earned, 60);
        flat.restart();
    }

    FixtureFlat flat{"BABY"};
};

TEST_F(KillTest, AHintWatchedForAtTheFailureResult) {
    flat.search(2);
    for (int misses = 0; misses < Tables::FAILURE_MAX; ++misses) flat.player.miss();
    flat.player.readTalk();
    flat.game.tapWhenReady("_resultPop/_hintBtn");
    tapAndKillOnceEarned("_hintPop/_hintBtn", [&] { return pro().getHintStat(1, 2) == 1; });
    EXPECT_EQ(pro().getHintStat(1, 2), 1);
}

TEST_F(KillTest, TheAfterStoryWatchedFor) {
    flat.enter(Tables::STAT_STAGE_END);
    flat.player.readTalk();
    tapAndKillOnceEarned("_afterPop/_kininaruBtn",
                         [&] { return pro().getStatStep(1, Tables::STAT_AFTER) == Tables::STEP_TAIKI; });
    EXPECT_EQ(pro().getStatStep(1, Tables::STAT_AFTER), Tables::STEP_TAIKI);
}

TEST_F(KillTest, TheRoomEndThatTheLastQuestionLeadsTo) {
    flat.search(Tables::STAT_MAX);
    flat.player.answer();
    flat.player.awaitResult();
    tapAndKillOnceEarned("_resultPop/_nextBtn",
                         [&] { return pro().getStatStep(1, Tables::STAT_STAGE_END) == Tables::STEP_TAIKI; });
    EXPECT_EQ(pro().getStatStep(1, Tables::STAT_STAGE_END), Tables::STEP_TAIKI);
}

}  // namespace
}  // namespace tovaris
