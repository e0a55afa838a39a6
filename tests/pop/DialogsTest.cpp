/*
 * Checks the small dialogs one at a time over an empty scene. The tests place a dialog, open it,
 * let frames pass and tap its buttons by path. They then judge what is on screen, the flags the
 * dialog sets for its owner, the saved data, the clipboard and the opened addresses. A dialog
 * moves on through the hook that place() installs, so frames have to run between opening it and
 * expecting its buttons to answer.
 */
#include <gmock/gmock.h>

#include "lib/Pro.h"
#include "platform/Desktop.h"
#include "pop/AfterPop.h"
#include "pop/DialogStage.h"
#include "pop/HintPop.h"
#include "pop/LastClearPop.h"
#include "pop/LineAtPop.h"
#include "pop/LogPop.h"
#include "pop/NoAdPop.h"
#include "pop/ReviewPop.h"
#include "pop/SharePop.h"
#include "pop/TutorialPop.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Dialog has to be named at the call, since it cannot be deduced from a lambda, and the lambda
// must capture nothing to turn into the function pointer.
template <class Dialog>
void expectOpensAndCloses(DialogStage& game, void (*open)(Dialog&)) {
    SCOPED_TRACE(typeid(Dialog).name());
    const auto dialog = game.place<Dialog>();
    // The second round shows that closing leaves the dialog ready to be opened again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(dialog->visible);
        open(*dialog);
        // If this call took effect, the dialog would be put aside and the corner checks below
        // would fail.
        dialog->closeCommon();  // too early
        game.untilStill(*dialog);
        // A second open must not start the animation again, so the dialog has to be still right
        // after it.
        open(*dialog);  // already open
        EXPECT_FALSE(dialog->isPlaying());
        for (const Point corner : {Point{-119, -74}, Point{759, 1194}}) {
            EXPECT_TRUE(dialog->hitTestPoint(corner, true)) << "the cover fills every screen";
        }
        game.tap("_closeBtn");
        game.untilStill(*dialog);
        // A closed dialog stays on the stage, parked at x 2000 and hidden, which is the state the
        // next round starts from.
        EXPECT_EQ(dialog->x, 2000);
    }
    dialog->_remove();
}

// The opening methods go by different names, so each call hands over its own.
TEST(Dialogs, OpenCloseAndOpenAgain) {
    DialogStage game;
    expectOpensAndCloses<LastClearPop>(game, [](auto& pop) { pop.popOpen(); });
    expectOpensAndCloses<LineAtPop>(game, [](auto& pop) { pop.popOpen(); });
    expectOpensAndCloses<SharePop>(game, [](auto& pop) { pop.popOpen(); });
    expectOpensAndCloses<TutorialPop>(game, [](auto& pop) { pop.popOpne(); });
    expectOpensAndCloses<NoAdPop>(game, [](auto& pop) { pop._open(); });
}

TEST(AfterPop, ReportsEitherAnswerUnlessItsButtonsAreDeaf) {
    DialogStage game;
    const auto offer = game.place<AfterPop>();
    offer->popOpen();
    game.untilStill(*offer);

    // Deaf buttons stay in the scene and can still be found, but they have no point that takes a
    // touch.
    offer->changeAdBtnEnabled(false);
    for (const char* button : {"_kininaruBtn", "_kyominaiBtn"})
        EXPECT_FALSE(game.touchPoint(*game.get(button)));

    offer->changeAdBtnEnabled(true);
    game.tap("_kininaruBtn");
    EXPECT_EQ(std::pair(offer->kininaruFlg, offer->kininaranaiFlg), std::pair(1, 0));
    // An answer sets its own flag and leaves the dialog open, so the other button still works
    // after the first tap.
    game.tap("_kyominaiBtn");
    EXPECT_EQ(offer->kininaranaiFlg, 1);
}

TEST(AfterPop, TakesNoTouchUntilItHasFullyAppeared) {
    DialogStage game;
    // The first copy is opened just to measure where the buttons lie at rest. The second copy is
    // then pressed at those points while it is still appearing, when its own buttons may not be
    // found by touch.
    game.place<AfterPop>()->popOpen();
    game.untilStill(*game.findOfType<AfterPop>());
    const Point decline = *game.touchPoint(*game.get("_kyominaiBtn"));
    const Point watch = *game.touchPoint(*game.get("_kininaruBtn"));

    const auto offer = game.place<AfterPop>();
    offer->popOpen();
    // One pass tries both buttons and takes four frames: a frame after each press and one after
    // each release.
    while (offer->isPlaying()) {
        for (const Point at : {decline, watch}) {
            game.press(at);
            game.frames();
            game.release(at);
            game.frames();
        }
    }
    game.frames(4);
    EXPECT_EQ(std::pair(offer->kininaruFlg, offer->kininaranaiFlg), std::pair(0, 0));
    // The same point now counts, which proves that the earlier presses failed for their timing and
    // not for their place.
    game.tap(decline);
    EXPECT_EQ(offer->kininaranaiFlg, 1);
}

TEST(HintPop, TurnsFromTheOfferIntoTheHint) {
    DialogStage game;
    const auto hint = game.place<HintPop>();
    hint->setHintContents(1, 2);
    hint->popOpen();
    game.untilStill(*hint);
    EXPECT_TRUE(game.shows("_title2MC"));
    for (const char* hidden : {"_title1MC", "_hintTxt", "_close2Btn"})
        EXPECT_FALSE(game.shows(hidden)) << hidden;
    game.tap("_hintBtn");
    EXPECT_EQ(hint->seeTipsFlg, 1);

    // The open dialog takes up the new state when its contents are set again, so the offer gives
    // way to the hint without a second opening.
    game.main().pro->setHintStat(1, 2);
    hint->setHintContents(1, 2);
    EXPECT_EQ(game.textOf("_hintTxt"), "棚を\n見よ##よく");
    for (const char* hidden : {"_wordingMC", "_hintBtn"}) EXPECT_FALSE(game.shows(hidden)) << hidden;

    game.tap("_close2Btn");
    // Taking the flag also clears it. The poll that first sees true uses it up, and the check
    // after the wait must find false.
    game.until(
        "the ad to be let back", [&] { return hint->takeCloseAdFlg(); }, 30);
    EXPECT_FALSE(hint->visible);
    EXPECT_FALSE(hint->takeCloseAdFlg());
}

TEST(TutorialPop, ShowsTheTapAndThenTheConfirmation) {
    DialogStage game;
    game.place<TutorialPop>()->popOpne();
    // The dialog plays on without a tap: the circle comes first and is replaced by the right
    // answer.
    game.until(
        "the circle", [&] { return game.shows("_decision1MC"); }, 10);
    EXPECT_FALSE(game.shows("_decision2MC"));
    game.until(
        "the right answer", [&] { return game.shows("_decision2MC"); }, 40);
    EXPECT_FALSE(game.shows("_decision1MC"));
}

TEST(LogPop, ReplaysEarlierChaptersAndShowsMarkupAsText) {
    DialogStage game;
    const auto log = game.place<LogPop>();
    // Chapter 5 is the current one, so chapters 1 to 4 are replayed with their lines, while AFTER
    // holds just its heading and what is pushed next.
    log->initLogTxt(1, 5);
    // The name and the line both look like markup and must come out as typed. The first ## becomes
    // a line break and the second stays, so the text ends in "<font size='99'>##".
    log->pushLogTxt("<b>", "1<2 &amp;##<font size='99'>##");
    log->popOpen();

    EXPECT_THAT(
        game.textOf("_logTxt"),
        testing::StartsWith("Q1  ------------------------------\n\n[管理人]\n家賃を。\n\n"
                            "Q2  ------------------------------\n\n[男]\nない。\n\n"
                            "Q3  ------------------------------\n\n沈黙。\n\n"
                            "END  -----------------------------\n\n[男]\n払う。\n\n"
                            "AFTER  ---------------------------\n\n[<b>]\n1<2 &amp;\n<font size='99'>##\n"));
    // Plain text carries no colours, so the colour given to each speaker is read from the markup.
    EXPECT_THAT(dynamic_cast<TextField&>(*game.get("_logTxt")).htmlText(),
                AllOf(HasSubstr("'#8e8e8e'>管理人<"), HasSubstr("'#ff50a7'>男<")));
}

TEST(LogPop, ScrollsOnlyWhenLongAndAlwaysOpensAtTheNewestLine) {
    DialogStage game;
    const auto log = game.place<LogPop>();
    // How far the text reaches below its window. Zero puts the newest line at the lower edge; a
    // positive number means that newer lines are out of sight.
    const auto hiddenBelow = [&] {
        return log->clip("_logContainerMC")->bounds().bottom() - log->clip("_logMaskMC")->bounds().bottom();
    };
    // Closes and opens the same dialog, so the pushed lines are kept. It returns while the dialog
    // is still opening, which is why the next call waits first.
    const auto reopen = [&] {
        game.untilStill(*log);
        game.tap("_closeBtn");
        EXPECT_FALSE(log->visible);
        log->popOpen();
    };
    log->initLogTxt(1, 1);
    log->popOpen();
    EXPECT_FALSE(game.shows("_logBarMC"));

    for (int line = 0; line < 30; ++line) log->pushLogTxt("男", "まだ話す。");
    reopen();
    EXPECT_TRUE(game.shows("_logBarMC"));
    EXPECT_NEAR(hiddenBelow(), 0, 0.01);

    // Dragging down by 400 pulls older lines into view and pushes the newest ones out below.
    game.drag({300, 300}, {300, 700});
    EXPECT_GT(hiddenBelow(), 300);
    reopen();
    EXPECT_NEAR(hiddenBelow(), 0, 0.01);
}

TEST(ReviewPop, EveryWayEndsInThanksWithOneEvent) {
    const struct {
        std::vector<const char*> answers;
        std::string event;
    } ways[] = {
        {{"_interestingBtn", "_reviewBtn"}, "ToReview"},
        {{"_interestingBtn", "_turnDownBtn"}, "DoNotReview"},
        {{"_doNotKnowBtn"}, "DoNotReview"},
        {{"_boredBtn"}, "DoNotReview"},
    };
    // A fresh game for each way keeps the saved event and the opened addresses of one from
    // counting in the next.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.answers.back());
        DialogStage game;
        const auto review = game.place<ReviewPop>();
        review->popOpen();
        game.untilStill(*review);
        for (const char* answer : way.answers) {
            // Until the thanks appear there is no way out but to answer.
            EXPECT_FALSE(game.shows("_dialogMC/_closeBtn"));
            game.tap(answer);
        }
        EXPECT_TRUE(game.shows("_thanksGroundWorkMC"));
        game.tap("_dialogMC/_closeBtn");
        game.untilStill(*review);
        EXPECT_FALSE(review->visible);
        // The whole entry is compared, so a second event or a repeated one would fail here.
        EXPECT_EQ(game.main().so->data["System.SentUniqueEvents"].toText(), way.event);
        EXPECT_EQ(runtime().desktop().openedUrls().size(), way.event == "ToReview" ? 1u : 0u);
    }
}

TEST(LineAtPop, OpensTheInvitationAndStaysOpen) {
    DialogStage game;
    const auto invitation = game.place<LineAtPop>();
    invitation->popOpen();
    game.untilStill(*invitation);
    game.tap("_addBtn");
    game.untilStill(*invitation);
    // The list must hold exactly one address, so a single tap may not open the page twice.
    EXPECT_THAT(runtime().desktop().openedUrls(), ElementsAre(EndsWith("/kq-friend?177-banner")));
    EXPECT_TRUE(invitation->visible);
}

TEST(SharePop, NamesTheRoomAndKeepsTheTwistForTheAfterStory) {
    DialogStage game;
    const auto share = game.place<SharePop>();
    share->popOpen();
    game.untilStill(*share);
    // Room 1 keeps its first title up to chapter 4, which is marked "CLEAR?", and shows the second
    // title from chapter 5, marked "CLEAR".
    const std::tuple<int, int, std::string> cases[] = {
        {1, 1, "101 号室 表の顔 - Q1"}, {1, 4, "101 号室 表の顔 - CLEAR?"}, {1, 5, "101 号室 裏の顔 - CLEAR"},
        {4, 3, "104 号室 四人目 - Q3"}, {5, 5, "201 号室 五人目 - CLEAR"},
    };
    for (const auto& [stage, chapter, line] : cases) {
        share->changeContents(stage, chapter);
        EXPECT_EQ(game.textOf("_shareTxt"), "Tovaris - ヌボラ探し -\n" + line + "\nアプリ→https://" +
                                                game.main().domain + "/kq-tov\n#Tovaris #謎解き");
    }
    // The last case has left the dialog on room 201, so that is the text the button must copy.
    game.tap("_shareBtn");
    EXPECT_THAT(runtime().desktop().clipboardText(), HasSubstr("201 号室"));
}

}  // namespace
}  // namespace tovaris
