/*
 * Checks how tags steer a talk: parsing first, then writing speed, delays, movements, shakes and
 * darkenings. The tests hand the fixture lines of tags, enter the chapter that reads them and
 * count frames, since most effects are defined by how many frames they take. startNextLine sets
 * the zero point for such counts. The last tests feed in stray taps, empty sections and misplaced
 * tags, which must not halt the play.
 */
#include <gmock/gmock.h>

#include "platform/display/TextField.h"
#include "stage/STAGE_BASE.h"
#include "stage/TalkTag.h"
#include "support/FixtureFlat.h"

namespace tovaris {
namespace {

using enum GameScene::Part;

constexpr Point ANYWHERE{320, 300};
const std::string WHOLE_LINE = "家賃を\nください。";

std::string quote(Driver& game) {
    return dynamic_cast<TextField&>(*game.get("_quoteTxt")).text();
}

/// Ends the current line and stops on the frame on which the next one is set up.
void startNextLine(FixtureFlat& flat) {
    // A tap on a line that is still being written only finishes it, so the line must be complete
    // before the press can move the talk on.
    flat.player.awaitLine();
    flat.game.press(ANYWHERE);
    flat.game.release(ANYWHERE);
    const auto line = flat.player.scene().lineNo();
    flat.game.until(
        "the next line", [&] { return flat.player.scene().lineNo() != line; }, 2);
}

TEST(TalkTag, TheFirstKeyThatATagHoldsDecides) {
    using enum TalkTag::Kind;
    const auto tags =
        parseTalkTags("char_ascension,shake_char,char_2b,match_your_eyes_-12.5,delay_x,big_voic,xname_3");
    std::vector<TalkTag::Kind> kinds;
    std::vector<bool> wellFormed;
    for (const auto& tag : tags) {
        kinds.push_back(tag.kind);
        wellFormed.push_back(tag.isWellFormed());
    }
    EXPECT_THAT(kinds,
                testing::ElementsAre(Ascension, ShakeChar, Portrait, MatchYourEyes, Delay, Unknown, Name));
    EXPECT_THAT(wellFormed, testing::ElementsAre(true, true, true, true, false, false, false));
    EXPECT_EQ(tags[2].value, "2b");
    EXPECT_EQ(tags[3].real(), -12.5);
    EXPECT_EQ(tags[4].number(), 0);
}

TEST(Talk, ATapFinishesTheLineAndTheNextOneMovesOn) {
    FixtureFlat flat("BABY", {{"question_1", {"name_1,write_speed_20", "+", "name_10"}}});
    flat.enter(1);
    flat.player.awaitPart(PART_QUESTION, "the talk");
    flat.game.frames(25);
    EXPECT_EQ(quote(flat.game), "家賃");
    EXPECT_TRUE(flat.game.find("_nameMC"));
    flat.game.tap(ANYWHERE);
    EXPECT_EQ(quote(flat.game), WHOLE_LINE);

    startNextLine(flat);
    flat.game.frames(12);
    EXPECT_EQ(quote(flat.game), WHOLE_LINE) << "the slow speed was for one line only";
    EXPECT_FALSE(flat.game.find("_nameMC"));
    // In this chapter the resident is absent until the line tagged name_10 brings it in.
    EXPECT_FALSE(flat.game.find("_residentsMC"));
    startNextLine(flat);
    EXPECT_TRUE(flat.game.find("_residentsMC"));
}

TEST(Talk, ADelayHoldsBackWindowPortraitAndMovement) {
    FixtureFlat flat("BABY", {{"question_2", {"delay_0", "delay_30,char_2,right_outside", "delay_-4"}}});
    flat.enter(2);
    startNextLine(flat);
    // One frame short of the delay of 30: window, portrait and resident must be unchanged. The
    // next frame releases them together. The delays of 0 and -4 around it must not hold anything
    // back.
    flat.game.frames(29);
    EXPECT_FALSE(flat.game.find("_kaiwaWindowMC"));
    EXPECT_EQ(flat.portraitNo(), 1);
    EXPECT_EQ(flat.inRoom("_residentsMC")->position(), FixtureFlat::RESIDENT);
    flat.game.frames();
    EXPECT_TRUE(flat.game.find("_kaiwaWindowMC"));
    EXPECT_EQ(flat.portraitNo(), 2);

    // Leaving to the right takes 29 frames, so a tap after 18 falls into the movement. The 30
    // frames that follow run past its end and show that the tap was not kept.
    flat.game.frames(18);
    flat.game.tap(ANYWHERE);
    flat.game.frames(30);
    EXPECT_EQ(flat.player.scene().lineNo(), 2u) << "a tap while the resident moves is dropped";
    flat.player.readTalk();
    EXPECT_EQ(flat.part(), PART_TAP);
}

TEST(Talk, MovementsTakeTheirTimeAndEndWhereTheyShould) {
    struct Case {
        std::string tags;
        int frames;
        Point firstStep;  // these two from where the resident stood at first
        Point end;
    };
    // The cases run as consecutive lines of one talk, so each starts where the last one ended.
    // After match_your_eyes_-12.5 has settled at -13, the second big_voice begins at 22.75 - 13 =
    // 9.75. The lengths fit a gap that shrinks by a fixed share until it is under one pixel: 600 *
    // 0.8^29 = 0.93 for right_outside, 600 / 2^10 = 0.59 for return_inside.
    const std::vector<Case> cases{
        {"big_voice", 7, {0, 22.75}, {0, 0}},
        {"big_voice,hashagu_move", 7, {0, -22.75}, {0, 0}},
        {"hit_right_move", 7, {22.75, 0}, {0, 0}},
        {"shake_char", 6, {-3, -20}, {0, 0}},
        {"right_outside", 29, {120, 0}, {600, 0}},
        {"left_start_inside", 10, {-300, 0}, {0, 0}},
        {"left_outside", 29, {-120, 0}, {-600, 0}},
        {"return_inside", 10, {-300, 0}, {0, 0}},
        {"down_outside", 31, {0, 200}, {0, 1000}},
        {"return_instant,right_start_inside", 10, {300, 0}, {0, 0}},
        {"match_your_eyes_-12.5", 4, {0, -6.5}, {0, -13}},
        {"big_voice", 7, {0, 9.75}, {0, -13}},
        {"char_ascension", 23, {0, -44}, {0, -13}},
    };
    // An untagged line comes first because startNextLine has to end a line before the first case
    // can begin.
    std::vector<std::string> lines{"+"};
    for (const auto& each : cases) lines.push_back(each.tags);
    FixtureFlat flat("BABY", {{"stage_end", lines}});
    flat.enter(4);
    const auto resident = flat.inRoom("_residentsMC");
    const auto expectOffset = [&](Point offset) {
        EXPECT_NEAR(resident->x - FixtureFlat::RESIDENT.x, offset.x, 0.01);
        EXPECT_NEAR(resident->y - FixtureFlat::RESIDENT.y, offset.y, 0.01);
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tags);
        startNextLine(flat);
        flat.game.frames();
        expectOffset(each.firstStep);
        int frames = 1;
        // The flag stays above 0 while a movement runs. Counting starts at 1, as the first step
        // has already been taken.
        for (; flat.player.scene().room()->getCharAnimOrderFlg() > 0; ++frames) flat.game.frames();
        EXPECT_EQ(frames, each.frames);
        expectOffset(each.end);
    }
    // The ascension ends by hiding the resident, with alpha back at 1 and the position restored.
    EXPECT_FALSE(resident->visible);
    EXPECT_EQ(resident->alpha, 1);
}

TEST(Talk, ShakesComeBackHomeOnATallPhone) {
    FixtureFlat flat("BABY", {{"stage_end", {"+", "shake_window,shake_stage"}}},
                     {.device = DeviceKind::iphone});
    flat.enter(4);
    startNextLine(flat);
    const auto window = flat.game.get("_kaiwaWindowMC");
    const auto room = flat.player.scene().room();
    const Point home = window->position();
    // On this device the window rests away from y 0, so a shake that returned to 0 and not to its
    // starting place would be caught below.
    EXPECT_GT(home.y, 0);
    flat.game.frames();
    EXPECT_EQ(window->y, home.y - 20);
    EXPECT_EQ(room->y, -20);
    flat.game.frames(5);
    EXPECT_EQ(window->position(), home);
    EXPECT_EQ(room->position(), Point{});
}

TEST(Talk, ADarkeningChangesThePortraitInTheDarkAndResumesItsLine) {
    FixtureFlat flat("BABY", {{"stage_end", {"+", "gamen_darkening,char_3", "+"}}});
    flat.enter(4);
    startNextLine(flat);
    // The line is already set up, but its portrait must wait until the fade covers the screen,
    // where the change cannot be seen.
    EXPECT_EQ(flat.portraitNo(), 1);
    flat.player.awaitPart(PART_FADE_DELAY, "the dark");
    EXPECT_EQ(flat.game.get("_fadeMC")->alpha, 1);
    EXPECT_EQ(flat.portraitNo(), 3);
    flat.player.awaitLine();
    EXPECT_EQ(flat.player.scene().lineNo(), 2u);
    EXPECT_EQ(quote(flat.game), WHOLE_LINE);
}

TEST(Talk, ATapThatArrivesAsAFadeBeginsDoesNotLeaveTheTalkStuck) {
    FixtureFlat flat("BABY", {{"question_2", {"+"}}});
    flat.enter(2);
    flat.player.awaitLine();
    // Taken while the window is still up, because the talk has ended by the time the late tap is
    // sent.
    const auto area = flat.game.get("_kaiwaWindowMC/_hitAreaMC");
    flat.player.nextLine();
    ASSERT_EQ(flat.part(), PART_FADE_IN);
    // Stands for a second tap that was still being handed over when the first one ended the talk.
    for (const auto type : {PointerEventType::press, PointerEventType::release}) area->dispatch({type, area});

    for (int miss = 0; miss < 3; ++miss) flat.player.miss();
    // Reading the failure talk to its end shows that the late tap left nothing behind that blocks
    // the next talk.
    flat.player.readTalk();
    EXPECT_EQ(flat.part(), PART_FAILURE_CLOSE_CUTIN);
}

TEST(Talk, EmptySectionsAndTagsOutOfPlaceDoNotStopThePlay) {
    FixtureFlat flat("BABY",
                     {{"question_2", {}},
                      {"question_3", {"gamen_darkening", "gamen_darkening", "mosaic_change_2", "dance"}},
                      {"stage_end", {"gamen_darkening", "char_9"}},
                      {"after_end", {}}});
    flat.enter(2);
    // Chapter 2 has no lines before its search, chapter 3 darkens twice in a row and names an
    // unknown tag, chapter 4 asks for portrait 9, and chapter 5 is empty. Each must still lead on
    // to the next.
    for (int chapter = 2; chapter <= 5; ++chapter) flat.player.playChapter();
    EXPECT_EQ(flat.part(), PART_RESULT);
}

}  // namespace
}  // namespace tovaris
