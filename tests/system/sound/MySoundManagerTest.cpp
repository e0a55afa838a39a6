/*
 * Plays tunes and effects through the running game and judges them by ear: the output is recorded
 * and its peak or its gain against the decoded source is measured. The tests share the rules that
 * one tune is current at a time, that a suspension silences everything, and that a resume goes on
 * from the position reached. Positions matter, so the waiting times add up to the offset expected
 * in the source.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Main.h"
#include "lib/SoundMaster.h"
#include "pilot/GameDriver.h"
#include "support/Samples.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

// The title is silent on a first run, so all that is heard is what a test plays.
class MySoundManagerTest : public testing::Test {
protected:
    // The game settles first, so that nothing from its launch is still going on when a test
    // begins.
    MySoundManagerTest() { game.settle(); }

    SoundMaster& sound() { return *game.main().soundMaster; }
    MySoundManager& manager() { return *sound().sm; }
    // Records just the coming stretch of time; what sounded earlier is not in it.
    Samples listen(double ms) {
        audio().startRecording();
        game.wait(ms);
        return audio().takeRecording();
    }

    GameDriver game;
};

TEST_F(MySoundManagerTest, OneTuneIsCurrentUntilItsFadeEnds) {
    sound().playBGM("BGM_MAIN");
    sound().playBGM("BGM_AFTER");
    // An effect's name is no tune, so the current tune stays.
    sound().playBGM("SE_BUTTON");
    EXPECT_EQ(manager().getCurrentBGM(), "BGM_AFTER");
    EXPECT_FALSE(manager().findBGM("BGM_MAIN")->isPlay());

    sound().stopFadeBGM();
    game.wait(500);
    // Asking for the tune while it fades does not rescue it, and clearing out idle sounds must not
    // remove it: it is still heard now and ends about a second after the fade began.
    sound().playBGM("BGM_AFTER");
    manager().no_play_del_all();
    EXPECT_GT(peakOf(listen(100)), 0);
    game.wait(500);
    EXPECT_EQ(manager().getCurrentBGM(), "");
    EXPECT_EQ(peakOf(listen(100)), 0);
}

TEST_F(MySoundManagerTest, ASuspensionSilencesAllAndTheResumePlaysOnFromThere) {
    sound().playBGM("BGM_AFTER");
    sound().playSE("SE_SEIKAI");
    game.wait(400);
    game.suspend();
    // Requests made during a suspension are dropped, not kept for the resume.
    sound().playBGM("BGM_MAIN");
    sound().playSE("SE_FAILURE");
    EXPECT_EQ(peakOf(excerpt(listen(1000), 10, 900)), 0);

    game.resume();
    const Samples heard = listen(600);
    // The sounds were stopped at 400 ms, so 10 ms into the new recording the source must be at
    // 410. The tune plays at 0.8 and the effect at full gain.
    EXPECT_NEAR(gainOf(excerpt(heard, 10, 500), excerpt(decodeSound("BGM_AFTER"), 410, 500)), 0.8, 0.03);
    EXPECT_NEAR(gainOf(excerpt(heard, 10, 500), excerpt(decodeSound("SE_SEIKAI"), 410, 500)), 1, 0.03);
}

TEST_F(MySoundManagerTest, ATuneSuspendedWhileFadingOutStaysEnded) {
    sound().playBGM("BGM_MAIN");
    sound().stopFadeBGM();
    game.wait(300);
    game.suspend();
    game.wait(100);
    game.resume();
    // The resume neither finishes the interrupted fade audibly nor brings the tune back as
    // current.
    EXPECT_EQ(manager().getCurrentBGM(), "");
    EXPECT_EQ(peakOf(listen(300)), 0);
}

// A suspension during the fade-out at a room end leaves the tune paused but no longer current; the
// decline of the after-story then fades it in again, and the next suspension must pause it afresh.
TEST_F(MySoundManagerTest, ATuneStartedAgainAfterItsFadeWasSuspendedForgetsThatPause) {
    const std::function<void()> startAgain[] = {[&] { sound().playFadeBGM("BGM_MAIN"); },
                                                [&] { sound().playBGM("BGM_MAIN"); }};
    for (const auto& start : startAgain) {
        sound().playBGM("BGM_MAIN");
        game.wait(3000);
        sound().stopFadeBGM();
        game.wait(300);
        game.suspend();
        game.resume();
        start();
        game.wait(1500);
        game.suspend();
        EXPECT_EQ(peakOf(excerpt(listen(500), 10, 400)), 0);
        game.resume();
        // The tune began anew and ran for 1500 ms, so 10 ms after the resume it is at 1510. A
        // pause left over from the first round would give another position.
        EXPECT_NEAR(gainOf(excerpt(listen(300), 10, 200), excerpt(decodeSound("BGM_MAIN"), 1510, 200)), 0.8,
                    0.03);
        sound().stopBGM();
    }
}

TEST_F(MySoundManagerTest, AFullCacheStopsTheEffectStartedLongestAgo) {
    manager().cacheSEMax = 2;
    // SE_FAILURE is started again after SE_SEIKAI, which makes SE_SEIKAI the oldest when the third
    // effect needs a place.
    for (const char* name : {"SE_FAILURE", "SE_SEIKAI", "SE_FAILURE", "SE_KETTEI"}) {
        sound().playSE(name);
        game.frames();
    }
    EXPECT_FALSE(manager().findSE("SE_SEIKAI")->isPlay());
    EXPECT_TRUE(manager().findSE("SE_FAILURE")->isPlay());
}

TEST_F(MySoundManagerTest, MasterVolumesAreSavedAfterASecondAndDamagedOnesReadAsFull) {
    manager().setSeVol(0.509);
    game.main().so->data.set("bgmVol", "loud");
    // The wait must outlast the delay of a second before saving, since the kill that follows gives
    // no other chance to save.
    game.wait(1100);
    game.kill();
    game.launch();
    EXPECT_NEAR(manager().findSE("SE_DOOR_KNOCK")->currentVol(), 0.6, 1e-3);
    EXPECT_NEAR(manager().findBGM("BGM_MAIN")->currentVol(), 0.8, 1e-3);
}

}  // namespace
}  // namespace tovaris
