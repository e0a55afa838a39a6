/*
 * Measures a single tune's volume against its decoded source while its fades, pauses, muting,
 * repeats and envelope are at work. Recording starts with the fixture, and a tick listener calls
 * sound_loop in every frame to move the volume on. gainAt then compares 20 ms of what was heard
 * with 20 ms of the source, so a wrong position shows as well as a wrong volume.
 */
#include "system/sound/MySound.h"

#include <gtest/gtest.h>

#include "pilot/Driver.h"
#include "support/Samples.h"

namespace tovaris {
namespace {

class MySoundTest : public testing::Test {
protected:
    MySoundTest() { audio().startRecording(); }

    // The gain at which the tune's passage at `sourceMs` was heard `heardMs` into the test.
    double gainAt(double heardMs, double sourceMs) {
        // Adds what was recorded since the last call, so that heard always begins at the start of
        // the test. Reading heard directly makes sense only after a call of this has filled it.
        const Samples more = audio().takeRecording();
        heard.insert(heard.end(), more.begin(), more.end());
        return gainOf(excerpt(heard, heardMs, 20), excerpt(source, sourceMs, 20));
    }
    double gainAt(double ms) { return gainAt(ms, ms); }

    Driver driver;
    MySound tune{"BGM_AFTER_TERROR", 0, 3, 0.8};
    // Declared after the tune and so destroyed before it, which keeps the callback from outliving
    // what it uses.
    Connection stepping = runtime().onTick([this] { tune.sound_loop(); });
    const Samples source = decodeSound("BGM_AFTER_TERROR");
    Samples heard;
};

TEST_F(MySoundTest, FadesInAndOutInTenSteps) {
    int completions = 0;
    tune._play(1000);
    driver.wait(1990);
    tune._stop_fade(1000, [&] { ++completions; });
    driver.wait(900);
    EXPECT_EQ(completions, 0);
    driver.wait(300);
    EXPECT_EQ(completions, 1);

    EXPECT_EQ(gainAt(0), 0);
    for (int step = 1; step <= 10; ++step) {
        // A step lasts 100 ms and changes the volume by a tenth of 0.8. It is measured 30 ms
        // before its end: step 5 at 470 ms gives 0.4 on the way in, and at 2470 ms 0.4 on the way
        // out.
        EXPECT_NEAR(gainAt(step * 100 - 30), 0.08 * step, 1e-3) << step;
        EXPECT_NEAR(gainAt(2000 + step * 100 - 30), 0.8 - 0.08 * step, 1e-3) << step;
    }
}

TEST_F(MySoundTest, APauseKeepsThePositionAndTheFade) {
    tune._play(1000);
    driver.wait(460);
    tune._chudan();
    driver.wait(2000);
    tune._rePlay();
    driver.wait(1000);

    // After two seconds of pause, 2470 ms in the recording is 470 ms in the tune, still in the
    // fifth step of the fade.
    EXPECT_NEAR(gainAt(2470, 470), 0.4, 1e-3);
    EXPECT_NEAR(gainAt(3000, 1000), 0.8, 1e-3);
    EXPECT_EQ(peakOf(excerpt(heard, 470, 1990)), 0);
}

TEST_F(MySoundTest, SwitchedOffOrMutedItPlaysOnSilently) {
    tune.volumeDisable();
    tune._play(1000);
    driver.wait(100);
    tune.volumeEnable();
    driver.wait(100);
    tune.mute(true);
    tune.changeMasterVol(0.5);
    driver.wait(100);
    tune.mute(false);
    driver.wait(100);

    EXPECT_EQ(gainAt(50), 0);
    // A fade of one second would have reached 0.16 here; switching the volume on again goes
    // straight to 0.8.
    EXPECT_NEAR(gainAt(150), 0.8, 1e-3);
    EXPECT_EQ(gainAt(250), 0);
    // The master volume set while muted applies once the sound is back: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(gainAt(350), 0.4, 1e-3);
}

TEST_F(MySoundTest, AFadeOutBegunWhileMutedStaysSilentThoughUnmutedAtOnce) {
    int completions = 0;
    tune._play();
    driver.wait(450);
    tune.mute(true);
    tune._stop_fade(1000, [&] { ++completions; });
    driver.frames();
    tune.mute(false);
    driver.wait(1200);

    // The fade is inaudible but still runs to its end, so whoever waits for its completion is told
    // once.
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(gainAt(400), 0.8, 1e-3);
    EXPECT_EQ(peakOf(excerpt(heard, 480, 1100)), 0);
}

TEST_F(MySoundTest, PassesFollowEachOtherSampleToSample) {
    // Starting 250 ms before the end makes each of the three passes 250 ms long. They are measured
    // near both edges, so a gap or an overlap at a join would show.
    const double start = audio().load("BGM_AFTER_TERROR")->lengthMs() - 250;
    MySound ending("BGM_AFTER_TERROR", start, 3, 1);
    ending._play();
    driver.wait(1000);

    for (const int pass : {0, 1, 2}) {
        EXPECT_NEAR(gainAt(pass * 250 + 10, start + 10), 1, 1e-4) << pass;
        EXPECT_NEAR(gainAt(pass * 250 + 230, start + 230), 1, 1e-4) << pass;
    }
    EXPECT_EQ(peakOf(excerpt(heard, 750, 200)), 0);
    EXPECT_FALSE(ending.isPlay());
}

TEST_F(MySoundTest, AnEnvelopeRunsStraightBetweenItsPoints) {
    tune._start_vol(0);
    tune._insert_vol(400, 1);
    tune._play();
    driver.wait(700);
    // The line from 0 to 1 over 400 ms has reached 200 / 400 = 0.5 in the second step of 100 ms.
    // The tune's own 0.8 does not scale an envelope, and after the last point its value holds.
    EXPECT_NEAR(gainAt(170), 0.5, 1e-3);
    EXPECT_NEAR(gainAt(570), 1, 1e-3);
}

}  // namespace
}  // namespace tovaris
