/*
 * Plays real sounds and checks the mixed samples, the channels' positions and the reports at the
 * end of a pass. Time advances through the driver, and offsets in a recording count from
 * startRecording(). The caller owns each channel, and destroying it stops the sound.
 */
#include <gmock/gmock.h>

#include "pilot/Driver.h"
#include "support/Samples.h"

namespace tovaris {
namespace {

class AudioTest : public testing::Test {
protected:
    std::unique_ptr<SoundChannel> play(const std::string& name, PlayOptions options = {}) {
        // Replaces any callback in the options, so each pass of every channel a test starts is
        // counted in one place.
        options.onPassEnd = [this] { ++ends; };
        return audio().play(*audio().load(name), options);
    }

    Driver driver;
    int ends = 0;
};

TEST_F(AudioTest, SumsChannelsAtTheirGainsAndOffsets) {
    audio().startRecording();
    const auto tune = play("BGM_AFTER", {.startMs = 30'000, .volume = 0.5});
    const auto knock = play("SE_DOOR_KNOCK", {.volume = 1.2});
    driver.wait(600);

    const Samples heard = audio().takeRecording();
    const Samples tuneSamples = decodeSound("BGM_AFTER");
    const Samples knockSamples = decodeSound("SE_DOOR_KNOCK");
    // The tune began 30,000 ms in, so its sample at 30,010 sounds together with the knock's and
    // the recording's at 10.
    const auto fromTune = excerpt(tuneSamples, 30'010, 500);
    const auto fromKnock = excerpt(knockSamples, 10, 500);
    const auto mixed = excerpt(heard, 10, 500);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        ASSERT_NEAR(mixed[i], 0.5 * fromTune[i] + 1.2 * fromKnock[i], 1e-5) << i;
    }
    EXPECT_NEAR(tune->position(), 30'600, 1);
}

TEST_F(AudioTest, KeepsTimeUnheardAndReportsEveryPassOnce) {
    const double length = audio().load("SE_SEIKAI")->lengthMs();
    const auto channel = play("SE_SEIKAI", {.repeats = 1, .repeatFromMs = 1000});
    driver.wait(length - 10);
    EXPECT_EQ(ends, 0);
    driver.wait(110);
    EXPECT_EQ(ends, 1);
    // The clock is 100 ms past the first end, and the repeat starts at 1000, not at 0: 1000 + 100
    // = 1100.
    EXPECT_NEAR(channel->position(), 1100, 2);
    driver.wait(3 * length);
    // One repeat means two passes; the long wait shows that no third follows.
    EXPECT_EQ(ends, 2);
}

TEST_F(AudioTest, StoppedChannelsFallSilentAndReportNoEnd) {
    audio().startRecording();
    const auto kept = play("SE_FAILURE");
    auto dropped = play("SE_SEIKAI");
    driver.wait(50);
    dropped.reset();
    driver.wait(250);
    audio().stopAll();
    driver.wait(3000);

    const Samples heard = audio().takeRecording();
    EXPECT_GT(peakOf(excerpt(heard, 250, 50)), 0.1);
    EXPECT_EQ(peakOf(excerpt(heard, 310, 2000)), 0);
    // Stopped at 50 + 250 = 300 ms; the position stays there through the next 3000, though the
    // channel still exists.
    EXPECT_NEAR(kept->position(), 300, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(AudioTest, AMissingSoundIsLoggedAndEndsAtOnce) {
    const auto channel = play("NOWHERE", {.repeats = 30'000});
    driver.frames(2);
    // One end in all, not one for each of the 30,000 repeats.
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(driver.console(), testing::Contains(testing::HasSubstr("NOWHERE.ogg")));
}

}  // namespace
}  // namespace tovaris
