/*
 * Checks the application object: the opening scene change, the single instance, and the rule that
 * decides whether a scene change may show an interstitial. That rule keeps its state in flags on
 * Pro which a call may use up, so the order of the calls in its test matters. A last test covers
 * the web addresses opened by SysUtil.
 */
#include "Tables.h"
#include "lib/Pro.h"
#include "support/BlankGame.h"
#include "system/Utils/SysUtil.h"

namespace tovaris {
namespace {

TEST(MainTest, OpensOnTheTitleAsSoonAsTheCurtainHasClosed) {
    GameDriver game;
    game.frames(20);
    EXPECT_FALSE(game.main().sceneController->isChanging());

    game.main().sceneController->toScene<TitleScene>();
    // The same 20 frames were enough for the opening change but must not be enough for this one.
    game.frames(20);
    EXPECT_TRUE(game.main().sceneController->isChanging()) << "later changes wait for the frame rate";
    EXPECT_THAT(game.console(), testing::Contains("[Main] appStartCallback() @ アプリ起動。").Times(1));
}

TEST(MainTest, ASecondApplicationObjectChangesNothing) {
    GameDriver game;
    // The second object gets no saved data of its own, and the instance stays the first one.
    EXPECT_EQ(std::make_shared<Main>()->so, nullptr);
    EXPECT_EQ(Main::getInstance(), &game.main());
}

TEST(MainTest, TheInterstitialRuleConsumesOnlyTheFlagsItReaches) {
    BlankGame game;
    Pro& pro = *game.main().pro;
    const auto clearRoom = [&](int stage) {
        // Going back to the waiting step first makes the next line a real change into the cleared
        // step.
        pro.changeStatStep(stage, Tables::STAT_MAX, Tables::STEP_TAIKI);
        pro.changeStatStep(stage, Tables::STAT_MAX, Tables::STEP_CLEAR);
    };
    // The first parameter is generic so that std::nullopt, meaning no scene to come from, can be
    // passed as well as a SceneClass.
    const auto allows = [&](auto from, const SceneClass& to) {
        return game.main().interAdCheckCallback(from, to);
    };
    const auto title = SceneClass::of<TitleScene>();
    const auto select = SceneClass::of<SelectScene>();
    const auto play = SceneClass::of<GameScene>();
    const auto book = SceneClass::of<PictureBookScene>();

    pro.interDispFlg = pro.headerBackFlg = 1;
    clearRoom(1);
    // Refused after stage 1 although interDispFlg was set beforehand.
    EXPECT_FALSE(allows(play, play));
    clearRoom(2);
    EXPECT_FALSE(allows(std::nullopt, play));
    for (const auto& [from, to] :
         {std::pair{title, select}, {play, title}, {select, book}, {book, select}, {select, play}}) {
        EXPECT_FALSE(allows(from, to)) << from.name << " to " << to.name;
    }
    // The refusals so far were decided before this flag was looked at, so it is still there to
    // block the next change.
    EXPECT_EQ(pro.headerBackFlg, 1);

    // From play to selection is a change the rule does reach. The first call uses up
    // headerBackFlg, the second uses up the permission, and the third finds nothing left.
    EXPECT_FALSE(allows(play, select)) << "the back button's flag blocks one change";
    EXPECT_TRUE(allows(play, select));
    EXPECT_FALSE(allows(play, play)) << "and each permission is used once";
}

TEST(SysUtilTest, OpensTheMakersPagesWithTheAppsNumber) {
    BlankGame game;
    SysUtil::openReview();
    SysUtil::openLineFriend();
    SysUtil::openContact();
    const std::string server = "https://" + game.main().domain;
    EXPECT_THAT(
        runtime().desktop().openedUrls(),
        testing::ElementsAre(server + "/api_v1/review.php?app_id=177", server + "/kq-friend?177-banner",
                             server + "/api_v1/toiawase.php?app_name=Tovaris&app_ver=" + settings::VERSION));
}

}  // namespace
}  // namespace tovaris
