#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "GameScene.h"
#include "Main.h"
#include "SelectScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "support/FixtureFlat.h"
#include "support/Samples.h"

namespace tovaris {
namespace {

// The gain at which the tune was heard from `sourceMs` on, give or take the millisecond that the clock rounds
// away; about 0 if it played another passage.
double gainNear(const Samples& heard, const Samples& source, double sourceMs) {
    double best = 0;
    for (double ms = sourceMs - 2; ms <= sourceMs + 2; ms += 1000.0 / Sound::SAMPLE_RATE)
        best = std::max(best, gainOf(excerpt(heard, 0, 200), excerpt(source, ms, 200)));
    return best;
}

// The door closes on a room end with a fade-out of the tune; with music switched off, that fade is silent but
// must end all the same, or the room select takes the fading tune for its own and never starts it.
TEST(SceneMusic, MusicSwitchedOnAtTheRoomSelectAfterASilentRoomEndPlays) {
    FixtureFlat flat("BABY");
    flat.game.main().pro->changeSoundFlg(*std::make_shared<MovieClip>());
    flat.enter(4);
    flat.player.readTalk();
    flat.game.tapWhenReady("_afterPop/_kyominaiBtn");
    flat.player.awaitResult();
    flat.game.tap("_resultPop/_selectBtn");
    flat.game.settle();
    ASSERT_TRUE(flat.game.findOfType<SelectScene>());

    flat.game.tap("_soundBtn");
    flat.game.wait(3000);
    audio().startRecording();
    flat.game.wait(500);
    EXPECT_GT(peakOf(audio().takeRecording()), 0.01);
    EXPECT_EQ(flat.game.main().soundMaster->sm->getCurrentBGM(), "BGM_MAIN");
}

// A suspension during the door close's fade-out ends the tune; declining the after-story starts it again, and
// a second suspension must then pause it where it is.
TEST(SceneMusic, AfterASuspendedDoorCloseAndADeclineTheTuneResumesWhereItWas) {
    FixtureFlat flat("BABY");
    flat.enter(4);
    flat.player.readTalk();
    flat.player.awaitPart(GameScene::Part::PART_AFTER_POP, "the after-story offer");
    flat.game.wait(300);
    flat.game.suspend();
    flat.game.wait(100);
    flat.game.resume();

    const MySound& tune = *flat.game.main().soundMaster->sm->findBGM("BGM_MAIN");
    std::optional<std::int64_t> startedAt;
    flat.game.afterFrame = [&] {
        if (tune.isPlay() && !startedAt) startedAt = runtime().millis();
    };
    flat.game.tapWhenReady("_afterPop/_kyominaiBtn");
    flat.game.wait(2000);
    ASSERT_TRUE(startedAt);
    const double reached = static_cast<double>(runtime().millis() - *startedAt);
    flat.game.suspend();
    flat.game.wait(500);
    flat.game.resume();
    audio().startRecording();
    flat.game.wait(300);
    EXPECT_NEAR(gainNear(audio().takeRecording(), decodeSound("BGM_MAIN"), reached), 0.8, 0.03);
}

}  // namespace
}  // namespace tovaris
