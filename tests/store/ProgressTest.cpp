/*
 * Drives room and question progress through Pro in a launched game, and compares the steps of
 * every room, written as digits, with what the save file gives back. Changed steps reach the disk
 * when Pro's _loop ends a frame, so a step changed after that is gone after the next launch. Rooms
 * are addressed by their place in the shipped table but saved by slot, so the tests swap the table
 * between launches to see progress follow its slot. Other tests damage saved values, or count how
 * often a notice comes due.
 */
#include <fmt/format.h>

#include "SaveFixture.h"
#include "lib/Pro.h"

namespace tovaris {
namespace {

using testing::HasSubstr;
using Array = Value::Array;

class ProgressTest : public SaveFixture {
protected:
    // Slots 1, 5 and 2 take places 1, 2 and 3, so a mix-up of slot and place shows in rooms 2 and
    // 3.
    ProgressTest() { shipStages({1, 5, 2}); }

    // Replaces the table in the test's own install folder. Call it before launch(), which starts
    // the game that is to use it.
    void shipStages(std::initializer_list<int> slots) {
        std::string table = "no\ttag\tname\t#8e8e8e\t#8e8e8e\tleadingActor\tafterSound\n";
        for (const int slot : slots)
            table += fmt::format("{0}\tROOM{0}\tname\t#000000\t#000000\t10\tBGM_AFTER\n", slot);
        files::write(options.installDir / "textfile/stageData.txt", table, files::Durability::Cached);
    }

    Pro& pro() { return *game->main().pro; }

    // The five steps of each stage, in display order: "44420 10000".
    std::string steps() {
        std::string text;
        for (int stage = 1; stage <= game->main()._tables->getStageNum(); ++stage) {
            if (stage > 1) text += ' ';
            for (int chapter = 1; chapter <= 5; ++chapter)
                text += std::to_string(pro().getStatStep(stage, chapter));
        }
        return text;
    }

    // Clears the three questions in order, since a closed question cannot be cleared, and then
    // ends the frame so that the result is saved.
    void clearRoom(int stage) {
        pro().setStageSelectNo(stage);
        for (int chapter = 1; chapter <= 3; ++chapter) {
            pro().setStatSelectNo(chapter);
            pro().statClearProcess(stage, chapter);
        }
        pro()._loop();
    }
};

TEST_F(ProgressTest, QuestionsOpenOneAfterAnotherAndTheRestByMovingOn) {
    launch();
    EXPECT_EQ(steps(), "20000 00000 00000");
    // Question 2 is still closed, so this clear must count for nothing; otherwise the second digit
    // below would be 4 instead of 2. The repeated clear of question 1 must change nothing either.
    pro().statClearProcess(1, 2);
    pro().statClearProcess(1, 1);
    pro().statClearProcess(1, 1);
    EXPECT_EQ(steps(), "42000 00000 00000");

    for (const int chapter : {2, 3}) {
        pro().nextStatChangeNo();
        EXPECT_EQ(pro().getStageSelectStat(), chapter);
        EXPECT_EQ(pro().interDispFlg, chapter == 3 ? 1 : 0);
        pro().statClearProcess(1, chapter);
    }
    EXPECT_EQ(steps(), "44400 10000 00000");
    EXPECT_TRUE(pro().getCheckStageClear(1));
    EXPECT_FALSE(pro().getCheckStageOpened(2));
    EXPECT_FALSE(pro().getCheckStageAfter(1));

    for (int times = 0; times < 3; ++times) pro().nextStatChangeNo();
    EXPECT_EQ(pro().getStageSelectStat(), 5);
    pro().statClearProcess(1, 5);
    EXPECT_TRUE(pro().getCheckStageAfter(1));

    // None of these three changes may take effect: the cleared question stays 4, and rooms 2 and 3
    // keep their 1 and 0.
    pro().changeStatStep(1, 1, Tables::STEP_TAIKI);
    pro().changeStatStep(2, 1, Tables::STEP_CLEAR);
    pro().changeStatStep(3, 1, Tables::STEP_CLEAR_TAIKI);
    EXPECT_EQ(steps(), "44424 10000 00000");
}

TEST_F(ProgressTest, SurvivesARestartOnceTheFrameHasEnded) {
    launch();
    clearRoom(1);
    pro().setStageSelectNo(2);
    pro().setHintStat(2, 3);
    pro().setOpFlg();
    EXPECT_TRUE(pro().getTutorialTiming());
    pro()._loop();
    // No frame ends after this change, so the restart must bring room 2 back as it was saved, with
    // 1 as its first digit.
    pro().changeStatStep(2, 1, Tables::STEP_TAIKI);

    launch();
    EXPECT_EQ(steps(), "44400 10000 00000");
    EXPECT_EQ(pro().getLastStageNo(), 2);
    EXPECT_EQ(pro().getLastStatNo(), 3);
    EXPECT_EQ(pro().getStageSelectNo(), 1);
    EXPECT_EQ(pro().getHintStat(2, 3), 1);
    EXPECT_EQ(pro().getHintStat(2, 2), 0);
    EXPECT_EQ(pro().getOpFlg(), 1);
    EXPECT_FALSE(pro().getTutorialTiming());
    // Each line is one slot, counted from 0, and each line's first cell is empty because questions
    // count from 1. Slot 1 holds 4 4 4 0 0, slot 2 only zeros, slots 3 and 4 do not exist, and
    // slot 5, which is room 2, holds the opened 1.
    EXPECT_EQ(savedRow(userFile, "stageStatArr"),
              "AA|\n\t4\t4\t4\t0\t0\t\n\t0\t0\t0\t0\t0\t\n\n\n\t1\t0\t0\t0\t0\t\n\n");
    EXPECT_EQ(savedRow(userFile, "initDataFlgArr"), "A|\n1\n1\n\n\n1\n\n");
}

TEST_F(ProgressTest, AnUpdateKeepsProgressBySlotAndOpensTheRoomThatWasEarned) {
    launch();
    for (const int stage : {1, 2, 3}) clearRoom(stage);
    // With all three rooms cleared there is none left to open, so the number of the next room, 4,
    // is kept for a later table.
    EXPECT_EQ(savedRow(userFile, "kaihoStageNoStock"), "A|4\n\n");

    // Slot 2 drops out while 9, 7 and 8 are new. Slots 5 and 1 take their clears along to places 1
    // and 3, and the kept number 4 opens slot 7, which now stands fourth.
    shipStages({5, 9, 1, 7, 8});
    launch();
    EXPECT_EQ(steps(), "44400 00000 44400 10000 00000");
    EXPECT_EQ(savedRow(userFile, "kaihoStageNoStock"), "A|\n");
    pro().changeStatStep(4, 1, Tables::STEP_TAIKI);
    pro().statClearProcess(4, 1);
    pro()._loop();
    // It is room 2, passed over before, that opens now, and not room 5.
    EXPECT_EQ(steps(), "44400 10000 44400 40000 00000");

    // Slot 2 was absent from the last table, yet its clears must have stayed in the save.
    shipStages({2});
    launch();
    EXPECT_EQ(steps(), "44400");
}

TEST_F(ProgressTest, AnUpdateAfterEveryRoomWasClearedOpensANewRoomWhereverItStands) {
    // In the first table, place 4 holds slot 2, which is already cleared, so the kept number 4 has
    // nothing to open there and the new slot 9 at place 2 opens in its stead.
    const struct {
        std::initializer_list<int> slots;
        const char* steps;
    } updates[] = {
        {{1, 9, 5, 2}, "44400 10000 44400 44400"},
        // The room at the number that was earned opens; the other waits for the next clear.
        {{1, 9, 5, 7, 2}, "44400 00000 44400 10000 44400"},
    };
    for (const auto& [slots, expected] : updates) {
        stop();
        std::filesystem::remove_all(options.dataDir);
        // The previous round left its updated table in the folder, so the old one must be back
        // before the rooms are cleared.
        shipStages({1, 5, 2});
        launch();
        for (const int stage : {1, 2, 3}) clearRoom(stage);
        shipStages(slots);
        launch();
        EXPECT_EQ(steps(), expected);
        EXPECT_EQ(savedRow(userFile, "kaihoStageNoStock"), "A|\n");
    }
}

TEST_F(ProgressTest, TheReviewIsDueOnceEverAndTheLastClearOnceARun) {
    launch();
    EXPECT_FALSE(pro().checkReviewTiming());
    clearRoom(1);
    // Asking uses the review up: the later checks expect false, even after a restart.
    EXPECT_TRUE(pro().checkReviewTiming());
    EXPECT_FALSE(pro().checkInterConditions(2));
    clearRoom(2);
    EXPECT_TRUE(pro().checkInterConditions(2));
    EXPECT_FALSE(pro().checkLastClearTiming());
    clearRoom(3);
    // The second round runs in a new launch, where the last clear is due once more but the review
    // is not.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(pro().checkLastClearTiming());
        EXPECT_FALSE(pro().checkLastClearTiming());
        EXPECT_FALSE(pro().checkReviewTiming());
        launch();
    }
}

TEST_F(ProgressTest, ClearsAndHintsAreReportedOnce) {
    launch();
    for (int times = 0; times < 2; ++times) {
        pro().statClearProcess(1, 1);
        pro().setHintStat(3, 2);
    }
    // A suspension saves the events that wait to be sent.
    game->suspend();
    const std::string waiting = store().data["System.SendWaitingEvents"].toText();
    // Room 3 is slot 2, so the name Hint-003-002 shows that events carry the place and not the
    // slot.
    for (const char* event : {"StageClear-001-001", "Hint-003-002"}) {
        EXPECT_THAT(waiting, HasSubstr(event));
        // Equal first and last positions mean a single occurrence. The check above is needed as
        // well, because both searches also agree when the event is missing.
        EXPECT_EQ(waiting.find(event), waiting.rfind(event));
    }
}

TEST_F(ProgressTest, TheSoundSwitchIsSavedAtOnce) {
    launch();
    EXPECT_TRUE(pro().getSoundFlg());
    pro().changeSoundFlg(*std::make_shared<MovieClip>());
    // No frame is ended before this launch, so the switch must have written itself.
    launch();
    EXPECT_FALSE(pro().getSoundFlg());
    EXPECT_EQ(savedRow(userFile, "soundBgmFlg") + savedRow(userFile, "soundSeFlg"), "P|0\nP|0\n");
}

// A switch only sets how the game sounds, and one tap sets it again.
TEST_F(ProgressTest, ASoundSwitchThatCannotBeReadIsOnAndHoldsUpNothing) {
    // In turn a plain value that is no number, a nested list in place of a plain value, and a
    // number that is neither 0 nor 1.
    const char* const damages[] = {"value = 'AA'", "type = 'AA', value = '1' || char(10)", "value = '7'"};
    for (const char* key : {"soundBgmFlg", "soundSeFlg"}) {
        for (const char* change : damages) {
            stop();
            std::filesystem::remove_all(options.dataDir);
            launch();
            clearRoom(1);
            stop();
            // The row is changed while no game runs, so that the next launch loads the damage.
            shell(userFile, fmt::format("UPDATE etc_data_tov SET {} WHERE key = '{}';", change, key));
            launch();
            game->settle();
            EXPECT_EQ(panelText(), "") << key << ": " << change;
            EXPECT_EQ(steps(), "44400 10000 00000");
            EXPECT_TRUE(pro().getSoundFlg()) << key << ": " << change;
            pro().changeSoundFlg(*std::make_shared<MovieClip>());
            // The switch was read as on, so one tap turns it off, and the 0 replaces the damaged
            // row.
            EXPECT_EQ(savedRow(userFile, key), "P|0\n") << change;
        }
    }
}

TEST_F(ProgressTest, UnusableValuesReadAsDefaultsAndLeaveSomethingToPlay) {
    const Array cleared = {"", 4, 4, 4, 0, 0};
    // In the third case, slot 1 holds 4, 9 and -1. The last two are no valid steps and read as 0,
    // and question 2 then opens, giving 42000. Slot 5 has no entry and stays closed, and slot 2
    // shows its clears in third place. The cases from hintKaihoArr on damage other keys, so the
    // steps of both cleared rooms must stay whole.
    const struct {
        const char* key;
        Value stored;
        const char* steps;
    } cases[] = {
        {"stageStatArr", "nonsense", "20000 00000 00000"},
        {"stageStatArr", Array{"", cleared}, "44400 10000 00000"},
        {"stageStatArr", Array{"", Array{"", 4, 9, -1}, cleared}, "42000 00000 44400"},
        {"hintKaihoArr", 3, "44400 44400 10000"},
        {"initDataFlgArr", true, "44400 44400 10000"},
        {"kaihoStageNoStock", "x", "44400 44400 10000"},
        {"ini", "x", "44400 44400 10000"},
        {"initialReleaseFlg", "x", "44400 44400 10000"},
    };
    for (const auto& entry : cases) {
        stop();
        std::filesystem::remove_all(options.dataDir);
        launch();
        clearRoom(1);
        clearRoom(2);
        save(entry.key, entry.stored);
        // There are only three rooms, so 4 must read as room 1, and a sound value of 7 as on.
        save("lastStageNo", 4);
        save("soundBgmFlg", 7);
        launch();
        EXPECT_EQ(steps(), entry.steps) << entry.key;
        EXPECT_EQ(pro().getLastStageNo(), 1);
        EXPECT_TRUE(pro().getSoundFlg());
        // This makes the game write again after it has read the damage; the second launch shows
        // that the steps it settled on last.
        pro().setHintStat(1, 1);
        pro()._loop();
        launch();
        EXPECT_EQ(steps(), entry.steps) << entry.key;
    }
}

}  // namespace
}  // namespace tovaris
