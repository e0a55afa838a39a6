#include <gtest/gtest.h>

#include "Main.h"
#include "SelectScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "support/FixtureFlat.h"
#include "support/Samples.h"

namespace tovaris {
namespace {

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

}  // namespace
}  // namespace tovaris
