#include <gmock/gmock.h>

#include "Main.h"
#include "OpScene.h"
#include "SelectScene.h"
#include "TitleScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "pilot/GameDriver.h"
#include "pop/LineAtPop.h"

namespace tovaris {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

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
    EXPECT_THAT(runtime().desktop().openedUrls(), ElementsAre(EndsWith("/app_p/privacy.html")));

    Ref<LineAtPop> first;
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("_osiraseBtn");
        game.frames(15);
        const auto invitation = game.findOfType<LineAtPop>();
        ASSERT_TRUE(invitation);
        if (!first) first = invitation;
        EXPECT_EQ(invitation, first);
        EXPECT_FALSE(game.touchPoint(*game.get("_startBtn")));
        EXPECT_EQ(game.findOfType<TitleScene>()->children().back()->name, "_bandRightMC");
        game.tap("_closeBtn");
        game.frames(15);
    }
    game.tap("_startBtn");
    game.settle();
    EXPECT_TRUE(game.findOfType<OpScene>());
}

}  // namespace
}  // namespace tovaris
