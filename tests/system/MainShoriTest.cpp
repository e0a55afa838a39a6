/*
 * Checks how the app measures its screen, starts up, is suspended and resumed, and exits.
 * Suspension has two sources, the system (suspend and resume on the driver) and the program itself
 * (deactivate and activate, or a playing video), and neither may end the other's. The tests tell a
 * running game from a halted one by the probe scene's loop count, the music and chudanFlg(). Long
 * absences are made by shifting the calendar between a suspend and a resume.
 */
#include "system/MainShori.h"

#include "SoundDG.h"
#include "TitleScene.h"
#include "lib/SoundMaster.h"
#include "platform/display/Stage.h"
#include "support/BlankGame.h"
#include "support/ServedGame.h"
#include "system/Ad/AdManager.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

struct LifeCycleTest : testing::Test {
    // Only the calendar moves, so no frame or timer runs during the absence; the app has to work
    // out its length from the clock when it resumes.
    void stayAway(int seconds) {
        game.suspend();
        runtime().shiftCalendar(seconds * 1000);
        game.resume();
    }

    // The game must be declared before life, since building it creates the instance that life
    // refers to.
    BlankGame game;
    MainShori& life = *MainShori::instance();
};

TEST(ScreenTest, MeasuresTheVisibleAreaOfEachDevice) {
    struct Case {
        DeviceKind device;
        int width;
        int height;
        double scale;
    };
    // The iPhone keeps the width of 640, giving a scale of 1170 / 640, or about 1.83, and gains
    // height. The iPad keeps the height of 1120 and gains width instead.
    for (const Case& expected : {Case{DeviceKind::desktop, 640, 1120, 1},
                                 {DeviceKind::iphone, 640, 1269, 1170.0 / 640},
                                 {DeviceKind::ipad, 840, 1120, 1536.0 / 840}}) {
        GameDriver game({.device = expected.device});
        EXPECT_EQ(game.main().displayWidth, expected.width);
        EXPECT_EQ(game.main().displayHeight, expected.height);
        EXPECT_DOUBLE_EQ(MainShori::instance()->screenScale, expected.scale);
        // STAGE_HEIGHT is in the device's own pixels, unlike displayHeight, which is in stage
        // units.
        EXPECT_EQ(MainShori::instance()->STAGE_HEIGHT, runtime().device().screenHeight);
    }
}

TEST_F(LifeCycleTest, StartUpReadsTheVersionAndMarksANewInstallation) {
    EXPECT_EQ(life.vNo, settings::VERSION);
    EXPECT_EQ(game.main().so->data["event_user_kubun"].toInt(), 1);
}

TEST_F(LifeCycleTest, SuspensionStopsFramesAndMusicAndResumeRestartsThemOnce) {
    SoundDG::playBGM("BGM_MAIN");
    const MySound& music = *game.main().soundMaster->sm->findBGM("BGM_MAIN");
    game.scene().loops = 0;

    game.suspend();
    game.frames(30);
    game.suspend();  // Must not take the frame rate of 0 for the one to restore.
    EXPECT_EQ(game.scene().loops, 0);
    EXPECT_FALSE(music.isPlay());

    game.resume();
    game.resume();
    // Counting starts after both resumes, so 30 frames must give exactly 30 loops; a loop started
    // twice would give more.
    game.scene().loops = 0;
    game.frames(30);
    EXPECT_EQ(game.scene().loops, 30);
    EXPECT_TRUE(music.isPlay());
}

TEST_F(LifeCycleTest, FifteenMinutesAwayLeadBackToTheTitle) {
    // One second short of 15 × 60 = 900. This absence must not be added to the next, which is
    // timed from its own suspension.
    stayAway(899);
    EXPECT_FALSE(game.scenes().isChanging());

    game.main().adManager->zengamenCnt = 1;
    stayAway(900);
    // The count is cleared during the resume itself, before the change to the title has run its
    // course.
    EXPECT_EQ(game.main().adManager->zengamenCnt, 0);
    game.settle();
    EXPECT_TRUE(game.findOfType<TitleScene>());
}

TEST_F(LifeCycleTest, OnlyTheProgramEndsItsOwnSuspensionAndThatNeverReboots) {
    life.deactivate();
    // An hour is far beyond the 900-second limit, yet the system's resume neither wakes the game
    // nor reboots it while the program's own suspension holds.
    stayAway(3600);
    EXPECT_TRUE(game.main().chudanFlg());

    life.activate();
    EXPECT_FALSE(game.main().chudanFlg());
    EXPECT_FALSE(game.scenes().isChanging());

    stayAway(1);
    EXPECT_FALSE(game.main().chudanFlg()) << "the system may resume the app again";
}

// Leaving while a video plays, or in the second after it closes, when the notice of its end is still on its
// way: the program's resume must not set the app running in the background.
TEST(LifeCycle, AVideoThatEndsWhileThePlayerIsAwayWaitsForTheSystemsResume) {
    for (const bool leaveWhilePlaying : {true, false}) {
        SCOPED_TRACE(leaveWhilePlaying ? "while it plays" : "just after it closes");
        ServedGame phone(DeviceKind::android);
        phone.startWithAds();
        SoundDG::playBGM("BGM_MAIN");
        const MySound& music = *phone.game.main().soundMaster->sm->findBGM("BGM_MAIN");
        // The two counters separate the notices: earned rises as soon as the reward is certain, so
        // that it can be recorded, while rewards rises when the game hears the result and can show
        // it.
        int rewards = 0;
        int earned = 0;
        phone.ads().playRewardedAd(
            "Hint", [&](VideoAdResult result) { rewards += result == VideoAdResult::FINISHED; },
            [&] { ++earned; });
        phone.game.wait(5100);
        if (leaveWhilePlaying) {
            // No finger reaches an app that is away: the video screen closes by itself.
            phone.game.suspend();
            // Sends the click straight to the button, because the driver's tap would go through
            // the suspended app's touch input.
            phone.game.find("adFinish")->dispatch({.type = PointerEventType::click});
        } else {
            phone.game.tap("adFinish");
            phone.game.suspend();
        }

        // The cast to a reference throws if the current scene is not the probe, so the counts
        // below cannot come from another scene.
        auto& scene = dynamic_cast<ProbeScene&>(*phone.game.main().sceneController->scene());
        scene.loops = 0;
        runtime().shiftCalendar(3600 * 1000);
        // Longer than the second in which the notice of the video's end may still arrive, so it
        // does arrive while the app is away.
        phone.game.wait(2000);
        EXPECT_EQ(scene.loops, 0);
        EXPECT_FALSE(music.isPlay());
        EXPECT_EQ(rewards, 0) << "granted unseen";
        EXPECT_EQ(earned, 1) << "a kill now would lose the reward";

        phone.game.resume();
        phone.game.frames(30);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(earned, 1);
        EXPECT_TRUE(music.isPlay());
        EXPECT_EQ(scene.loops, 30) << "a video never reboots";
    }
}

TEST_F(LifeCycleTest, ExitEndsTheLoopAndTheSuspensionTimeSurvivesIt) {
    // Taken before the suspension and cut to whole seconds, the form in which the time is stored.
    const std::int64_t seconds = runtime().now() / 1000;
    game.suspend();
    runtime().exiting.emit();
    EXPECT_EQ(runtime().exitCode(), 0);
    game.resume();

    // After the kill no instance is left, so the value read after the new launch can only come
    // from storage.
    game.kill();
    EXPECT_EQ(Main::getInstance(), nullptr);
    game.launch();
    EXPECT_EQ(game.main().so->data["lastAppData"].toInt64(), seconds);
}

}  // namespace
}  // namespace tovaris
