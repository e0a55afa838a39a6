/*
 * Checks the result screen, which plays a different sequence for each of six kinds of outcome. The
 * tests start a kind with setStartAnim() and either wait for the select button, the last thing to
 * appear, or record what shows frame by frame. The rest covers what the buttons do, how the ad
 * gives way to a dialog opened from the screen, and whether cached pictures outlive it. Frame
 * counts are exact here, so a change of tempo has to be made in the expected timelines too.
 */
#include "pop/ResultPop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "SelectScene.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "pop/AdHidingPop.h"
#include "pop/DialogStage.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {
namespace {

// Returns with the sequence played out, because the buttons come after every other piece. The
// result placed before is replaced.
Ref<ResultPop> presented(DialogStage& game, int kind, int stage = 1) {
    const auto result = game.place<ResultPop>();
    result->setStartAnim(stage, kind);
    game.until(
        "the buttons", [&] { return game.shows("_selectBtn"); }, 400);
    return result;
}

// Joins the names of the visible clips with spaces, in the order given. "next" and "Btn" are
// looked up as "_nextBtn", so the expected strings must keep the order of the list.
std::string shownOf(const ResultPop& result, std::initializer_list<std::string> names,
                    const std::string& ending) {
    std::string shown;
    for (const auto& name : names) {
        if (result.clip("_" + name + ending)->visible) shown += (shown.empty() ? "" : " ") + name;
    }
    return shown;
}

TEST(ResultPop, EachKindEndsWithItsOwnPiecesAndButtons) {
    const struct {
        int kind;
        const char* pieces;
        const char* buttons;
        const char* text;
        int interDispFlg;
    } kinds[] = {
        {1, "anserLogo kaisetuTxt kaisetuImg adWaku", "next line share", "解説\n1", 0},
        {2, "anserLogo kaisetuTxt kaisetuImg adWaku", "next line share", "解説\n2", 1},
        {3, "anserLogo kaisetuTxt kaisetuImg adWaku", "next line share", "解説\n3", 0},
        {4, "anserLogo roomNo kaisetuTxt adWaku", "line share", "集金した", 1},
        {5, "anserLogo roomNo weirdoCommentary", "line share again", "", 0},
        {6, "gameOverLogo adWaku", "retray hint", "", 1},
    };
    DialogStage game;
    for (const auto& expected : kinds) {
        SCOPED_TRACE(expected.kind);
        // Starts from the opposite value, so a sequence that left the flag alone would fail for
        // every kind.
        game.main().pro->interDispFlg = 1 - expected.interDispFlg;
        const auto result = presented(game, expected.kind);
        // anserCircle is on the list though no kind expects it: it must be gone by the time the
        // buttons show.
        EXPECT_EQ(shownOf(*result,
                          {"anserCircle", "anserLogo", "roomNo", "gameOverLogo", "kaisetuTxt", "kaisetuImg",
                           "weirdoCommentary", "adWaku"},
                          "MC"),
                  expected.pieces);
        EXPECT_EQ(shownOf(*result, {"next", "line", "share", "again", "retray", "hint"}, "Btn"),
                  expected.buttons);
        EXPECT_EQ(result->clip("_kaisetuTxtMC")->textField("_kaisetuTxt")->text(), expected.text);
        // Kind 4 uses the second picture of the logo.
        EXPECT_EQ(result->clip("_anserLogoMC")->currentFrame(), expected.kind == 4 ? 2 : 1);
        // Both sides are yes or no: kind 4, which has no next button, puts the select button at
        // 320, and the other kinds must put it elsewhere.
        EXPECT_EQ(result->clip("_selectBtn")->x == 320, expected.kind == 4);
        EXPECT_EQ(result->adDispFlg, expected.kind != 5);
        EXPECT_EQ(game.main().pro->interDispFlg, expected.interDispFlg);
    }
}

TEST(ResultPop, TheAnswerMarkBlinksAfterTheBackgroundHasFadedIn) {
    DialogStage game;
    const auto result = game.place<ResultPop>();
    result->setStartAnim(1, 1);
    // The background counts as visible from the first frame but is still fully transparent after
    // 37.
    game.frames(37);
    EXPECT_EQ(result->clip("_haikeiMC")->alpha, 0);
    // It turns opaque 8 frames later, at frame 45. Another 14 lead to frame 59, the last one
    // before the marks appear.
    game.frames(8 + 14);
    EXPECT_EQ(result->clip("_haikeiMC")->alpha, 1);

    std::string circle;
    std::string logo;
    // Each look comes before the step, so the first character is frame 59 and the second is frame
    // 60. Both marks show for 4 frames and vanish for 3; then the circle shows for 3 more and
    // goes, while the logo stays.
    for (int frame = 0; frame < 16; ++frame, game.frames()) {
        circle += game.shows("_anserCircleMC") ? '#' : '.';
        logo += game.shows("_anserLogoMC") ? '#' : '.';
    }
    EXPECT_EQ(circle, ".####...###.....");
    EXPECT_EQ(logo, ".####...########");
}

// The frames at which each piece first shows, first stands fully opaque, and comes to rest where the art put
// it.
std::string timelineOf(DialogStage& game, int kind) {
    const auto result = game.place<ResultPop>();
    result->setStartAnim(1, kind);
    const char* const pieces[] = {"haikei",       "anserCircle", "anserLogo",        "roomNo",
                                  "gameOverLogo", "kaisetuTxt",  "weirdoCommentary", "adWaku"};
    // emplace() keeps the first entry for a key, so each event holds the earliest frame at which
    // it was seen.
    std::map<std::string, int> events;
    for (int frame = 1; frame <= 400 && !game.shows("_selectBtn"); ++frame) {
        game.frames();
        for (const std::string piece : pieces) {
            const DisplayObject& clip = *result->clip("_" + piece + "MC");
            // A hidden piece is skipped whatever its alpha, so "opaque" cannot come before
            // "shown", though both may fall on the same frame.
            if (!clip.visible) continue;
            events.emplace(piece + " shown", frame);
            if (clip.alpha >= 1) events.emplace(piece + " opaque", frame);
        }
        if (game.shows("_selectBtn")) events.emplace("buttons", frame);
    }
    // The map is sorted by name. Turning the pairs round sorts by frame first and by name within a
    // frame, which is why "60 anserCircle opaque" stands before "60 anserCircle shown".
    std::vector<std::pair<int, std::string>> ordered;
    for (const auto& [event, frame] : events) ordered.emplace_back(frame, event);
    std::ranges::sort(ordered);
    std::string text;
    for (const auto& [frame, event] : ordered) text += std::to_string(frame) + " " + event + "; ";
    result->_remove();
    return text;
}

TEST(ResultPop, EachKindKeepsItsTimeline) {
    // Kinds 1 to 3 share this sequence. In every kind the buttons follow 60 frames after the last
    // event before them, here 132 and 192.
    const std::string question =
        "1 haikei shown; 45 haikei opaque; 60 anserCircle opaque; 60 anserCircle shown; 60 anserLogo opaque; "
        "60 anserLogo shown; 132 adWaku opaque; 132 adWaku shown; 132 kaisetuTxt opaque; 132 kaisetuTxt "
        "shown; "
        "192 buttons; ";
    // Ordered by kind, so kind 1 is at index 0. Kinds 4 to 6 fade their logo in over 30 frames, as
    // from 46 to 76, where the first three show it at once.
    const std::string timelines[] = {
        question,
        question,
        question,
        "1 haikei shown; 16 haikei opaque; 46 anserLogo shown; 46 roomNo shown; 76 anserLogo opaque; 76 "
        "roomNo "
        "opaque; 162 adWaku opaque; 162 adWaku shown; 162 kaisetuTxt opaque; 162 kaisetuTxt shown; 222 "
        "buttons; ",
        "1 haikei shown; 45 haikei opaque; 75 anserLogo shown; 75 roomNo shown; 105 anserLogo opaque; 105 "
        "roomNo "
        "opaque; 200 weirdoCommentary shown; 230 weirdoCommentary opaque; 290 buttons; ",
        "1 haikei shown; 16 haikei opaque; 46 gameOverLogo shown; 76 gameOverLogo opaque; 163 adWaku opaque; "
        "163 "
        "adWaku shown; 223 buttons; ",
    };
    DialogStage game;
    for (int kind = 1; kind <= 6; ++kind) EXPECT_EQ(timelineOf(game, kind), timelines[kind - 1]) << kind;
}

TEST(ResultPop, ButtonsAskTheSceneOrChangeIt) {
    DialogStage game;
    const auto question = presented(game, 1);
    game.tap("_nextBtn");
    // Next and hint just raise a flag for the scene to read, while the select button changes the
    // scene itself.
    EXPECT_EQ(question->nextFlg, 1);

    const auto failure = presented(game, 6);
    game.tap("_hintBtn");
    EXPECT_EQ(failure->hintFlg, 1);
    game.tap("_selectBtn");
    game.settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<SelectScene>(game.main().sceneController->scene()));
}

TEST(ResultPop, TheAdMakesWayForADialogAndReturnsOnlyIfItWasThere) {
    DialogStage game;
    const AdManager& ads = *game.main().adManager;
    // Kind 5 has no ad and kind 1 has one, so the same steps show both that the ad comes back and
    // that none turns up uncalled.
    for (const int kind : {5, 1}) {
        const auto result = presented(game, kind);
        for (const char* button : {"_lineBtn", "_shareBtn"}) {
            SCOPED_TRACE(button + std::to_string(kind));
            EXPECT_EQ(ads.isShownRectan(), kind == 1);
            game.tap(button);
            // Lets the dialog finish opening, since a close tapped earlier is ignored.
            game.frames(12);
            EXPECT_FALSE(ads.isShownRectan());
            EXPECT_FALSE(game.touchPoint(*game.get("_selectBtn")));
            game.tap("_dialogMC/_closeBtn");
            // Stops at whichever comes first, the dialog gone or the ad back. If the ad returned
            // too soon, the dialog would still show and the next check would fail.
            game.until("the dialog to close",
                       [&] { return !game.shows("_dialogMC") || ads.isShownRectan(); });
            EXPECT_FALSE(game.shows("_dialogMC"));
        }
        EXPECT_EQ(ads.isShownRectan(), kind == 1);
    }
}

TEST(ResultPop, AClosePressedWhileADialogOpensLeavesTheAdAway) {
    DialogStage game;
    const AdManager& ads = *game.main().adManager;
    presented(game, 1);
    for (const char* button : {"_lineBtn", "_shareBtn"}) {
        SCOPED_TRACE(button);
        game.tap(button);
        game.frames(2);  // A new button takes no touch for 100 ms.
        // Guards the premise: with the dialog already open, the tap below would rightly close it
        // and the test would show nothing.
        ASSERT_TRUE(game.findOfType<AdHidingPop>()->isPlaying()) << "the dialog should still be opening";
        game.tap("_dialogMC/_closeBtn");
        // Long enough for the opening to end and for a wrongly accepted close to bring the ad
        // back.
        game.frames(30);
        EXPECT_TRUE(game.shows("_dialogMC"));
        EXPECT_FALSE(ads.isShownRectan()) << "the ad would cover the open dialog";
        game.tap("_dialogMC/_closeBtn");
        game.until("the ad", [&] { return ads.isShownRectan(); });
        EXPECT_FALSE(game.shows("_dialogMC"));
    }
}

TEST(ResultPop, CopesWithoutPicturesAndLeavesCachedOnesIntact) {
    DialogStage game;
    // Room 5 has to get as far as its buttons too; nothing more is asked of it.
    presented(game, 1, 5)->_remove();

    BitmapDataMaster& cache = *game.main().bitmapDataMaster;
    const auto result = presented(game, 1);
    // Opening the share dialog brings its background into use as well, before everything is
    // removed.
    game.tap("_shareBtn");
    result->_remove();
    // The cache hands out these pictures again after the screen that used them is gone. Removing
    // the screen must therefore not dispose of them.
    for (const auto& image : {cache.getRoomNoBmp(1), cache.getResultSamuneBmp(1, 1),
                              cache.getResultCommentaryBmp("BABY"), cache.getShareHaikeiBmp(1)}) {
        ASSERT_TRUE(image);
        EXPECT_GT(image->width(), 0);
    }
}

}  // namespace
}  // namespace tovaris
