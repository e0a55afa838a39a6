/*
 * Measures the decoded sounds instead of listening to them: peaks for loudness, and short excerpts
 * at either end for silence. The two tests share one limit, so that a tune and an effect together
 * stay below full scale.
 */
#include <gtest/gtest.h>

#include "pilot/Driver.h"
#include "support/Samples.h"

namespace tovaris {
namespace {

// The share of full scale that a tune may take as the game plays it; the rest is left for an effect.
constexpr double TUNE_HEADROOM = 0.41;

TEST(Sounds, TunesAreLongAndLoopWithoutGapOrClick) {
    const Driver driver;
    for (const char* name : {"BGM_MAIN", "BGM_AFTER", "BGM_AFTER_TERROR"}) {
        SCOPED_TRACE(name);
        const double length = audio().load(name)->lengthMs();
        ASSERT_GE(length, 45'000);
        const Samples tune = decodeSound(name);
        // With the factor 0.8, a tune may peak at 0.41 / 0.8, or about 0.51.
        EXPECT_LT(0.8 * peakOf(tune), TUNE_HEADROOM);
        EXPECT_GT(peakOf(excerpt(tune, length - 20, 20)), 0.01);
        EXPECT_GT(peakOf(excerpt(tune, 0, 20)), 0.01);
        // Samples alternate between left and right, so this compares the last pair with the first,
        // which follows it when the tune loops.
        for (const int side : {0, 1}) EXPECT_NEAR(tune[side], tune[tune.size() - 2 + side], 0.006);
    }
}

TEST(Sounds, EffectsStartAtOnceDieAwayAndDoNotClipOverATune) {
    const Driver driver;
    for (const std::string name : {"SE_BUTTON", "SE_KETTEI", "SE_SEIKAI", "SE_FAILURE", "SE_DOOR_KNOCK",
                                   "SE_DOOR_OPEN", "SE_DOOR_CLOSE", "SE_OPEN_KEY"}) {
        SCOPED_TRACE(name);
        const double length = audio().load(name)->lengthMs();
        ASSERT_GT(length, 50);
        const Samples effect = decodeSound(name);
        // The knock is weighed at 1.2, so its own peak must stay below 0.59 / 1.2, or about 0.49.
        EXPECT_LT((name == "SE_DOOR_KNOCK" ? 1.2 : 1) * peakOf(effect), 1 - TUNE_HEADROOM);
        EXPECT_GT(peakOf(excerpt(effect, 0, 20)), 0.05);
        EXPECT_LT(peakOf(excerpt(effect, length - 3, 2)), 0.005);
    }
}

}  // namespace
}  // namespace tovaris
