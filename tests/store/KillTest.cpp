#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "Main.h"
#include "lib/Pro.h"
#include "platform/DeviceProfile.h"
#include "platform/native/AdStandIn.h"
#include "server/DevServer.h"
#include "support/FixtureFlat.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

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

// On a phone the player may leave in the second after a video closes, while its late reward notice may still
// come, and the phone may then end the game unseen. What the video earned must be saved by then; only showing
// it waits for the player's return.
struct Moment {
    const char* name;
    double rewardDelayMillis;  ///< From the video's end to the network's reward notice.
    double awayMillis;         ///< From leaving to the kill or the return.
    bool decided;              ///< Whether the result has come by then.
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

constexpr Moment MOMENTS[] = {
    {"InTheWait", 0, 500, false},
    {"OnALateNotice", 700, 800, false},
    {"AfterTheWait", 0, 2000, true},
};

class KillAwayTest : public testing::TestWithParam<std::tuple<DeviceKind, Moment>> {
protected:
    Pro& pro() { return *flat.game.main().pro; }
    GameScene::Part partWhileAway() {
        return dynamic_cast<GameScene&>(*flat.game.main().sceneController->scene()).part();
    }

    // Plays the video that the button offers to its end, closes it and leaves for the moment's time.
    void watchAndLeave(std::string_view button) {
        const Moment& moment = std::get<Moment>(GetParam());
        runtime().service<AdNetwork>().rewardDelayMillis = moment.rewardDelayMillis;
        flat.game.tapWhenReady(button);
        flat.game.tapWhenReady("adFinish");
        flat.game.suspend();
        flat.game.wait(moment.awayMillis);
        ASSERT_EQ(!flat.game.main().adManager->isPlayingVideoAd(), moment.decided);
    }

    server::DevServer server;
    FixtureFlat flat{"BABY", {}, {.device = std::get<DeviceKind>(GetParam()), .server = server.address()}};
};

TEST_P(KillAwayTest, AHintWatchedForJustBeforeLeaving) {
    flat.search(2);
    flat.game.tapWhenReady("_headerMC/_hintBtn");
    watchAndLeave("_hintPop/_hintBtn");
    EXPECT_TRUE(flat.game.find("_hintPop/_hintBtn")) << "the hint is shown only to a player who is back";

    flat.restart();
    EXPECT_EQ(pro().getHintStat(1, 2), 1);
}

TEST_P(KillAwayTest, TheAfterStoryWatchedForJustBeforeLeaving) {
    flat.enter(Tables::STAT_STAGE_END);
    flat.player.readTalk();
    watchAndLeave("_afterPop/_kininaruBtn");
    EXPECT_EQ(partWhileAway(), GameScene::Part::PART_AFTER_POP) << "the after-story waits for the player";

    flat.restart();
    EXPECT_EQ(pro().getStatStep(1, Tables::STAT_AFTER), Tables::STEP_TAIKI);
}

// Without a kill, what was earned away shows on the return, as it would have at once.
TEST_P(KillAwayTest, TheReturningPlayerSeesWhatWasEarnedAway) {
    flat.search(2);
    flat.game.tapWhenReady("_headerMC/_hintBtn");
    watchAndLeave("_hintPop/_hintBtn");
    flat.game.resume();
    flat.game.until(
        "the hint's text", [&] { return flat.game.find("_hintPop/_hintTxt") != nullptr; }, 60);
    flat.game.tapWhenReady("_hintPop/_close2Btn");

    flat.enter(Tables::STAT_STAGE_END);
    flat.player.readTalk();
    watchAndLeave("_afterPop/_kininaruBtn");
    flat.game.resume();
    flat.game.until("the after-story", [&] { return flat.part() == GameScene::Part::PART_AFTER; });
}

std::string nameOf(const testing::TestParamInfo<KillAwayTest::ParamType>& info) {
    return DeviceProfile::of(std::get<DeviceKind>(info.param)).name + "_" + std::get<Moment>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Phones, KillAwayTest,
                         testing::Combine(testing::Values(DeviceKind::android, DeviceKind::iphone),
                                          testing::ValuesIn(MOMENTS)),
                         nameOf);

}  // namespace
}  // namespace tovaris
