/*
 * Checks where the title screen leads and what its buttons do. Each test starts a game of its own,
 * taps buttons by name and looks for the scene or pop-up that should follow. The last one runs
 * against served ads, to see how an ad and the title's buttons get along.
 */
#include <gmock/gmock.h>

#include "Main.h"
#include "OpScene.h"
#include "SelectScene.h"
#include "TitleScene.h"
#include "Zengamen.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "pilot/GameDriver.h"
#include "pop/LineAtPop.h"
#include "support/ServedGame.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {
namespace {

using testing::ElementsAre;

std::string music(GameDriver& game) {
    return game.main().soundMaster->sm->getCurrentBGM();
}

TEST(TitleScene, IsSilentAndLeadsIntoTheOpeningUntilThatWasSeen) {
    GameDriver game;
    game.settle();
    EXPECT_EQ(music(game), "");
    game.tap("_startBtn");
    game.settle();
    EXPECT_TRUE(game.findOfType<OpScene>());

    // Setting the flag by hand stands in for playing the opening. It has to outlast the restart,
    // since the same button must then lead to the selection and the music must play.
    game.main().pro->setOpFlg();
    game.restart();
    game.settle();
    EXPECT_EQ(music(game), "BGM_MAIN");
    game.tap("_startBtn");
    game.settle();
    EXPECT_TRUE(game.findOfType<SelectScene>());
}

TEST(TitleScene, OpensThePrivacyPolicyAndTheInvitationAndGoesOnWaiting) {
    GameDriver game;
    game.settle();
    game.frames(5);
    game.tap("_privacyBtn");
    EXPECT_THAT(runtime().desktop().openedUrls(),
                ElementsAre(std::string("http://") + settings::WEB_HOST + "/app_p/privacy.html"));

    Ref<LineAtPop> first;
    // The second visit must bring back the very object of the first, so the pop-up is kept and
    // reused rather than built anew.
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("_osiraseBtn");
        game.frames(15);
        const auto invitation = game.findOfType<LineAtPop>();
        ASSERT_TRUE(invitation);
        if (!first) first = invitation;
        EXPECT_EQ(invitation, first);
        // No touch point means that the open invitation keeps taps from the start button.
        EXPECT_FALSE(game.touchPoint(*game.get("_startBtn")));
        // Opening the pop-up may leave nothing behind _bandRightMC in the title's child list.
        EXPECT_EQ(game.findOfType<TitleScene>()->children().back()->name, "_bandRightMC");
        game.tap("_closeBtn");
        game.frames(15);
    }
    game.tap("_startBtn");
    game.settle();
    EXPECT_TRUE(game.findOfType<OpScene>());
}

TEST(TitleScene, ShowsTheMakersAdOncePerRunAndTakesNoButtonUnderIt) {
    ServedGame served(DeviceKind::desktop);
    GameDriver& game = served.game;
    game.launch();
    game.settle();
    game.wait(1000);
    ASSERT_TRUE(served.ads()._is_disp_jishaZengamen());

    // With the ad's panel out of the way, only the title's own state keeps the tap out.
    const auto panel = game.findOfType<Zengamen>();
    panel->visible = game.get("WebView")->visible = false;
    game.tap("_startBtn");
    panel->visible = true;
    game.tap("button_close");
    game.frames(5);
    // The tap made under the ad must be dropped rather than saved up, so closing the ad starts no
    // scene change.
    EXPECT_FALSE(game.main().sceneController->isChanging());

    game.tap("_startBtn");
    game.settle();
    EXPECT_TRUE(game.findOfType<OpScene>());
    // A return to the title within the same run must not show another ad, so the count stays at 1.
    game.main().sceneController->toScene<TitleScene>();
    game.settle();
    EXPECT_EQ(served.ads().zengamenCnt, 1);
}

}  // namespace
}  // namespace tovaris
