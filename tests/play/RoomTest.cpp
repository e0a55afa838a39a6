/*
 * Checks the room table and how rooms behave in play: where taps count, how views open and close,
 * and which picture changes follow the tags of a talk. Some tests go through a whole scene with
 * the fixture's player; others build a room directly with createRoom and step frames by hand to
 * read clip states. In both cases a FixtureFlat must exist first, as it supplies the running game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "stage/RoomFactory.h"
#include "stage/RoomTable.h"
#include "stage/STAGE_BASE.h"
#include "support/FixtureFlat.h"

namespace tovaris {
namespace {

using enum GameScene::Part;

TEST(RoomTable, HoldsTwoHundredRoomsWithTheirZoomViews) {
    int rooms = 0;
    std::array<int, RoomSpec::CHAPTERS> zooms{};
    for (const auto tag : tenantTags()) {
        // Runs one past the valid chapters at both ends. Should findRoom return a room for 0 or 6,
        // at() below would throw, as the index would be outside the array.
        for (int chapter = 0; chapter <= 6; ++chapter) {
            const auto room = findRoom(tag, chapter);
            if (!room) continue;
            ++rooms;
            zooms.at(chapter - 1) += room->zoom != ZoomMark::None;
        }
    }
    EXPECT_EQ(rooms, 200);
    // The 41 zoom views all belong to the first three chapters, the ones that are searched.
    EXPECT_EQ(zooms, (std::array{5, 16, 20, 0, 0}));
}

TEST(Room, TheButtonTakesTheFirstSideThatFits) {
    FixtureFlat flat("BABY");
    flat.search(2);
    struct Case {
        Point tap;
        int frame;
        Point button;
    };
    // The button stands 55 pixels from the tap and tries above first, then below, then a side.
    // From (320, 600) it goes to 600 - 55 = 545. At y 245 it would land on 190, too high, so it
    // goes to 300. At x 585 neither above nor below fits, so it goes left to 530.
    for (const auto& [tap, frame, at] : {Case{{320, 600}, 1, {320, 545}},
                                         {{320, 245}, 2, {320, 300}},
                                         {{585, 600}, 3, {530, 600}},
                                         {{585, 245}, 3, {530, 245}},  // below would cross the side
                                         {{55, 965}, 4, {110, 965}}}) {
        flat.player.pointAt(tap);
        const auto button = flat.inRoom("decisionCircleButton");
        EXPECT_EQ(button->currentFrame(), frame);
        EXPECT_EQ(button->position(), at);
    }

    // One pixel less than the 55 accepted just before: the tap is ignored and the circle stays
    // where it was.
    flat.game.tap(Point{54, 600});
    EXPECT_EQ(flat.game.get("decisionCircleMC")->position(), (Point{55, 965})) << "too near the edge";
    // This lands on the circle at (55, 965), which takes the choice back and removes circle and
    // button together.
    flat.game.tap(Point{60, 950});
    EXPECT_FALSE(flat.game.find("decisionCircleMC"));
    EXPECT_FALSE(flat.game.find("decisionCircleButton"));
}

TEST(Room, AMissSoundsWithItsCrossAndTakesNoTapsMeanwhile) {
    FixtureFlat flat("BABY");
    flat.search(2);
    // One pixel left of the answer's rectangle at half its height, the nearest possible miss on
    // that side.
    flat.player.pointAt({FixtureFlat::ANSWER.x - 1, FixtureFlat::ANSWER.centre().y});
    flat.player.confirm();
    flat.game.tap(Point{500, 800});
    auto& sound = *flat.game.main().soundMaster->sm->findSE("SE_FAILURE");
    // The sound waits for the cross, so right after confirming it must still be silent.
    EXPECT_FALSE(sound.isPlay());
    flat.game.until(
        "the cross", [&] { return flat.game.find("_batuMC") != nullptr; }, 40);
    EXPECT_TRUE(sound.isPlay());
    flat.player.awaitSearch();
    flat.game.frames(3);
    EXPECT_FALSE(flat.game.find("_batuMC"));
    // The tap at (500, 800) fell into the miss; had it been taken, a circle would stand there now.
    EXPECT_FALSE(flat.game.find("decisionCircleMC"));
}

TEST(Room, AnAnswerCountsOnlyInsideTheOpenZoomView) {
    FixtureFlat flat("GAME");
    flat.search(1);
    const Point answer = FixtureFlat::ANSWER.centre();
    flat.player.pointAt(answer);
    flat.player.confirm();
    // This room has a zoom view, so the right spot in the plain room is treated as a miss.
    EXPECT_EQ(flat.part(), PART_FAILURE_DELAY);
    flat.player.awaitSearch();

    flat.player.pointAt(answer);
    flat.player.openHintView();
    // Opening the hint view discards the circle that was placed just before.
    EXPECT_FALSE(flat.game.find("decisionCircleMC"));
    flat.game.tap(answer);
    EXPECT_FALSE(flat.game.find("decisionCircleMC")) << "the hint view is only for looking";
    flat.player.closeView();

    flat.player.openZoom();
    // Ten pixels below the zoom window, where a tap must not place a circle although the view is
    // open.
    flat.game.tap(Point{200, FixtureFlat::ZOOM_WINDOW.bottom() + 10});
    EXPECT_FALSE(flat.game.find("decisionCircleMC"));
    flat.player.miss();
    EXPECT_TRUE(flat.game.find("_kakudaiPop"));
    flat.player.answer();
}

TEST(Room, HooksChangeThePictureAtTheirMoment) {
    struct Case {
        const char* tag;
        int chapter;
        const char* lineTag;
        const char* appears;
        const char* disappears;
    };
    for (const auto& each :
         {Case{"HAIR", 2, "+", "_hairClippersMC", "_residentsMC"},
          {"KIYO", 5, "special_action_1", "_trumpDanceMC", "_trumpTowerMC"},
          {"PERSONALITY", 5, "gamen_darkening,name_10", "_recordingFrameMC", "_residentsMC"},
          {"QUIET", 5, "gamen_darkening", "_gapHaikeiMC", nullptr}}) {
        SCOPED_TRACE(each.tag);
        // The first line carries an action to which none of these rooms reacts, so the checks
        // before readTalk prove that the change comes with the second line and not merely with the
        // start of the talk.
        const std::vector<std::string> lines{"special_action_2", each.lineTag};
        // The same lines go into both sections because the cases run in chapter 2 or chapter 5.
        FixtureFlat flat(each.tag, {{"question_2", lines}, {"after_end", lines}});
        flat.enter(each.chapter);
        flat.player.awaitLine();
        EXPECT_FALSE(flat.game.find(each.appears));
        EXPECT_TRUE(!each.disappears || flat.game.find(each.disappears));
        flat.player.readTalk();
        EXPECT_TRUE(flat.game.find(each.appears));
        EXPECT_FALSE(each.disappears && flat.game.find(each.disappears));
    }
}

TEST(Room, TheLastMissSwapsTheBackgroundAndClosesTheZoomView) {
    FixtureFlat flat("RELUCTANTLY");
    flat.search(2);
    flat.player.openZoom();
    for (int miss = 0; miss < 3; ++miss) flat.player.miss();
    // Straight after the third miss the old background still stands. The swap waits until the
    // screen is dark, so that the player doesn't see it happen.
    EXPECT_FALSE(flat.inRoom("_haikei1MC")->visible);
    flat.player.awaitPart(PART_FADE_DELAY, "the dark");
    EXPECT_TRUE(flat.inRoom("_haikei1MC")->visible);
    EXPECT_FALSE(flat.inRoom("_haikeiMC")->visible);
    EXPECT_FALSE(flat.inRoom("_kakudaiPop")->visible);
}

TEST(Room, TheClosetStopsInChapterThreeOnly) {
    // Both chapters get the same tag, so a difference between them can only come from the room.
    FixtureFlat flat("SMPLAY", {{"question_2", {"+", "object_stop"}}, {"question_3", {"+", "object_stop"}}});
    flat.search(2);
    EXPECT_TRUE(flat.inRoom("_closetMC")->isPlaying());
    flat.search(3);
    EXPECT_FALSE(flat.inRoom("_closetMC")->isPlaying());
    EXPECT_EQ(flat.inRoom("_closetMC")->currentFrame(), 1);
}

TEST(Room, ATrainShowsFromItsSecondFrameAndLoopsFromItsLabel) {
    FixtureFlat flat("MANEUVER");
    const auto room = createRoom("MANEUVER", 3);
    const auto train = room->clip("_trainForegroundMC");
    // The train is hidden on its first frame. After 150 frames it has run through its entry once
    // and stands on the label again.
    EXPECT_FALSE(train->visible);
    flat.game.frames(150);
    EXPECT_TRUE(train->visible);
    EXPECT_EQ(train->currentFrame(), train->frameOf("LOOP_POINT"));
    // This room places its resident 80 pixels lower than the fixture's usual spot.
    EXPECT_EQ(room->clip("_residentsMC")->y, FixtureFlat::RESIDENT.y + 80);
}

TEST(Room, TheRoomEndAndTheAfterStoryNeverTakeATap) {
    FixtureFlat flat("BABY");
    flat.enter(Tables::STAT_STAGE_END);
    int responsiveFrames = 0;
    int roomFrames = 0;
    flat.game.afterFrame = [&] {
        const auto scene = flat.game.findOfType<GameScene>();
        if (!scene || !scene->room()) return;
        ++roomFrames;
        // Either flag alone would let a tap through, so a frame counts when one of them is set.
        responsiveFrames += scene->room()->mouseEnabled || scene->room()->mouseChildren;
    };
    flat.player.playChapter();
    ASSERT_EQ(flat.game.main().pro->getStageSelectStat(), Tables::STAT_AFTER);
    flat.player.playChapter();
    // Guards the check below: had no room been seen, zero responsive frames would prove nothing.
    EXPECT_GT(roomFrames, 0);
    EXPECT_EQ(responsiveFrames, 0);
}

TEST(Room, TheCardsWaitForTheirActionAndTheSteamBlinksAtEachRepeat) {
    {
        FixtureFlat flat("KIYO");
        const auto room = createRoom("KIYO", 5);
        const auto cards = room->clip("_trumpDanceMC");
        flat.game.frames(30);
        EXPECT_FALSE(cards->visible);
        EXPECT_EQ(cards->currentFrame(), 1);
        room->startSpecialAction(2);
        flat.game.frames(1);
        EXPECT_EQ(cards->currentFrame(), 1) << "only action 1 starts the dance";

        room->startSpecialAction(1);
        EXPECT_FALSE(room->clip("_trumpTowerMC")->visible);
        EXPECT_FALSE(cards->visible) << "the cards come a frame after the tower goes";
        // The dance becomes visible one frame after the tower goes; 106 frames later it has
        // reached its label and must not have vanished.
        flat.game.frames(1);
        EXPECT_TRUE(cards->visible);
        flat.game.frames(106);
        EXPECT_EQ(cards->currentFrame(), cards->frameOf("mau"));
        EXPECT_TRUE(cards->visible);
    }
    {
        FixtureFlat flat("INJURY");
        const auto room = createRoom("INJURY", 2);
        const auto steam = room->clip("_steam2MC");
        std::vector<bool> shown;
        // Takes 2 * total + 1 samples, each before its frame is advanced. Hidden ones are expected
        // at 0, total and 2 * total, hence three.
        for (int frame = 0; frame <= 2 * steam->totalFrames(); ++frame) {
            shown.push_back(steam->visible);
            flat.game.frames(1);
        }
        const auto total = static_cast<std::size_t>(steam->totalFrames());
        EXPECT_EQ(std::ranges::count(shown, false), 3) << "the first frame and each new start";
        EXPECT_FALSE(shown[0]);
        EXPECT_FALSE(shown[total]);
        EXPECT_FALSE(shown[2 * total]);
    }
}

TEST(Room, ARoomWithoutAResidentIgnoresTheTagsForOne) {
    // These tags name, move or redraw a resident that this room lacks; they must be passed over
    // and the chapter must still reach its result.
    FixtureFlat flat(
        "HEELS", {{"after_end", {"name_10,char_2,big_voice", "gamen_darkening,char_3", "fade_change_2"}}});
    flat.enter(5);
    flat.player.playChapter();
    EXPECT_EQ(flat.part(), PART_RESULT);
}

TEST(PortraitChange, PlaysOnceFromTheLastPortraitNamed) {
    for (const auto& [tag, change] : {std::pair{"ALIEN", "mosaic_change_3"}, {"TAKE", "fade_change_3"}}) {
        SCOPED_TRACE(tag);
        FixtureFlat flat(tag, {{"after_end", {"char_2", "char_ascension", change, "char_1", change}}});
        flat.enter(5);
        std::vector<std::uint32_t> corners;
        std::vector<std::uint32_t> middles;
        flat.game.afterFrame = [&] {
            // The portrait number is 0 while a change is being drawn, so only blended pictures are
            // sampled.
            if (flat.portraitNo() != 0) return;
            corners.push_back(flat.portrait().pixelAt(0, 0));
            middles.push_back(flat.portrait().pixelAt(30, 30));
        };
        std::vector<int> portraits;
        flat.player.readTalk([&](std::size_t) { portraits.push_back(flat.portraitNo()); });

        // char_ascension names no portrait and leaves 2, the first change ends on 3, and after
        // char_1 the second change does nothing. The 60 samples below therefore belong to a single
        // run.
        EXPECT_EQ(portraits, (std::vector{2, 2, 3, 1, 1}));
        ASSERT_EQ(middles.size(), 60u);
        // Red falls to 255 * 252 / 256 = 251 and blue rises to 255 * 4 / 256 = 3, both rounded
        // down. Sixty steps of 4 end at 240 parts.
        EXPECT_EQ(middles.front(), 0xfffb0003);  // 4 parts in 256 of blue
        EXPECT_EQ(middles.back(), 0xff0f00ef);   // 240 parts
        EXPECT_EQ(corners.front(), 0xffffffff);
        // In a mosaic one block covers both points and gives them one colour; in a fade the white
        // corner stays distinct.
        EXPECT_EQ(corners[30] == middles[30], tag == std::string("ALIEN"))
            << "a block swallows the white pixel";
    }
}

TEST(PortraitChange, DoesNothingWithoutItsPortraits) {
    // The first change has no portrait named before it, the second aims at one that does not
    // exist. Both must leave portrait 1.
    for (const auto* tags : {"mosaic_change_3", "char_1,mosaic_change_99"}) {
        FixtureFlat flat("ALIEN", {{"after_end", {tags, "+"}}});
        flat.enter(5);
        flat.player.readTalk();
        EXPECT_EQ(flat.portraitNo(), 1);
    }
}

TEST(Room, ARoomHasAClassOfItsOwnExactlyWhenItsRowNamesAHook) {
    for (const std::string_view tag : tenantTags()) {
        for (int chapter = 1; chapter <= RoomSpec::CHAPTERS; ++chapter) {
            const auto spec = findRoom(tag, chapter);
            ASSERT_TRUE(spec);
            // Table and classes must agree in both directions: a hook without a class fails here,
            // and so does a class without a hook.
            EXPECT_EQ(hasRoomClass(spec->symbol()), spec->hook != RoomHook::None) << spec->symbol();
            EXPECT_EQ(spec->hookChange.empty(), spec->hook == RoomHook::None) << spec->symbol();
        }
    }
}

}  // namespace
}  // namespace tovaris
