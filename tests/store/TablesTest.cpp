/*
 * Writes small stage, scenario and hint tables into the install directory, launches the game on
 * them and checks what the Tables lookups return and log. The files have to be in place before
 * launch(). They mix line endings, put a byte order mark before the scenario text and leave gaps
 * that the test on missing data relies on, so a change to one row can move expectations in several
 * tests.
 */
#include "SaveFixture.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "system/text/TextManager.h"

namespace tovaris {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* STAGE_HEADER = "no|tag|name|#8e8e8e|#8e8e8e|leadingActor|afterSound\n";

class TablesTest : public SaveFixture {
protected:
    // "|" stands for TAB.
    void ship(const std::string& name, std::string text) {
        // Since every bar becomes a TAB, no cell of a test table can hold a bar itself.
        std::ranges::replace(text, '|', '\t');
        files::write(options.installDir / "textfile" / name, text, files::Durability::Cached);
    }

    void shipSmallTables() {
        // Stages are numbered by row order, not by the first cell: stage 1 is CAT, whose first
        // cell is 7, and that 7 is what getSaveKanriNo(1) returns.
        ship("stageData.txt", std::string(STAGE_HEADER) +
                                  "7|CAT|猫,虎|#ff0000|#ff0000|71|BGM_AFTER_TERROR\r\n"
                                  "2|DOG|犬|#00ff00|#00ff00|20|BGM_AFTER\r"
                                  "3|OWL|梟|#0000ff|#0000ff|30|BGM_AFTER\r\n\r\n");
        // Groups stand side by side, four cells each: DOG has cells 0 to 3, CAT cells 4 to 7, and
        // OWL has none.
        ship("scenarioData.txt",
             "\xEF\xBB\xBF"
             "DOG|tag|char|speech|CAT|tag|char|speech\n"
             "+|question_1|+|犬の題|+|stage_end|+|+\n"
             "+|+|犬|わん|+|end|+|+\n"
             "+|end|+|+|+|question_1|+|猫の題\n"
             "+|question_1|+|二つ目|+|char_1,name_70|猫|にゃ##あ\n"
             "+|end|+|+|+|end|+|+\n"
             "+|stage_end|+|+|+|after_end|+|+\n"
             "+|+|犬|終わりがない\n");
        ship("hintData.txt", "no|tag|hint1|hint2|hint3\n2|DOG|骨\n7|CAT|魚|毛糸|箱\n");
    }

    Tables& tables() { return *game->main()._tables; }
    auto errorsLogged() {
        return std::ranges::count_if(game->console(),
                                     [](const auto& line) { return line.starts_with("[Tables] <ERROR>"); });
    }
};

TEST_F(TablesTest, LooksUpStagesSectionsAndHintsEvenBeforeTheFilesHaveArrived) {
    shipSmallTables();
    launch();
    // Straight after launch() the text manager is still empty, yet the lookups below must answer.
    // After frames() it holds the text with its lines joined by \r.
    EXPECT_EQ(game->main().textManager->getLoadText("hintData.txt"), "");

    EXPECT_EQ(tables().getStageNum(), 3);
    EXPECT_EQ(game->main().pro->STAGE_MAX, 3);
    EXPECT_EQ(tables().getSaveKanriNo(1), 7);
    EXPECT_EQ(tables().getStageRoomOwnerName(1), "猫,虎");
    EXPECT_EQ(tables().getStageRoomOwnerName(1, false), "猫");
    EXPECT_EQ(tables().getStageRoomOwnerName(1, true), "虎");
    EXPECT_EQ(tables().getStageRoomOwnerName(2, true), "犬");
    EXPECT_EQ(tables().getStageColor(0), "#8e8e8e");
    EXPECT_EQ(tables().getStageLeadingActor(1), 71);
    EXPECT_EQ(tables().getStageAfterBGM(1), "BGM_AFTER_TERROR");
    // A section starts at its key row and stops before its end row; of CAT's four cells the last
    // three are returned.
    EXPECT_EQ(tables().getScenarioArr(1, "question_1"),
              (ScenarioSection{{"question_1", "+", "猫の題"}, {"char_1,name_70", "猫", "にゃ##あ"}}));
    // DOG has question_1 twice, and the first, 犬の題, wins over 二つ目.
    EXPECT_EQ(tables().getStageQuestionTxt(2, "question_1"), "犬の題");
    EXPECT_EQ(errorsLogged(), 0);

    game->frames();
    EXPECT_THAT(game->main().textManager->getLoadText("hintData.txt"),
                testing::EndsWith("骨\r7\tCAT\t魚\t毛糸\t箱"));
    EXPECT_EQ(tables().getHintData(1, 2), "毛糸");
}

TEST_F(TablesTest, WhatIsMissingIsLoggedAndEmpty) {
    shipSmallTables();
    launch();
    EXPECT_TRUE(tables().getScenarioArr(3, "question_1").empty()) << "no group";
    EXPECT_TRUE(tables().getScenarioArr(1, "question_2").empty()) << "no section";
    // DOG's stage_end runs to the end of the file. The last line has only four cells, so CAT's
    // after_end finds no cells of its own there.
    EXPECT_TRUE(tables().getScenarioArr(2, "stage_end").empty()) << "no end row";
    EXPECT_TRUE(tables().getScenarioArr(1, "after_end").empty()) << "a short line";
    EXPECT_EQ(tables().getStageResultTxt(1, "question_1_result"), "");
    EXPECT_EQ(tables().getHintData(2, 3), "");
    EXPECT_EQ(tables().getHintData(3, 1), "no hint");
    EXPECT_EQ(tables().getStageTag(4), "");
    EXPECT_EQ(errorsLogged(), 8);
}

TEST_F(TablesTest, AnUnusableStageTableHasNoStagesAndHarmsNoSave) {
    const std::string row = "|CAT|猫|#ff0000|#ff0000|71|BGM_AFTER\n";
    // In turn: an empty file, the number 101, the number 1 used twice, and a row cut off after two
    // cells.
    for (const std::string& text :
         {std::string(), STAGE_HEADER + ("101" + row), STAGE_HEADER + ("1" + row + "1" + row),
          STAGE_HEADER + std::string("1|CAT\n")}) {
        ship("stageData.txt", text);
        launch();
        EXPECT_EQ(tables().getStageNum(), 0) << text;
        EXPECT_THAT(game->console(), Contains(HasSubstr("stageData.txt")));
        game->main().pro->setStatSelectNo(1);
        game->main().pro->statClearProcess(1, 1);
        game->main().pro->_loop();
    }
    shipSmallTables();
    launch();
    EXPECT_EQ(game->main().pro->getStatStep(1, 1), Tables::STEP_TAIKI);
}

TEST_F(TablesTest, TheVisibleEdgesStopWhereTheBackgroundsDo) {
    launch();
    // Half of what exceeds 640 x 1120 lies beyond each edge, up to 120 across and 75 down: a width
    // of 840 gives -100, while 1000 would give -180 and stops at -120.
    const struct {
        int width, height, left, top;
    } cases[] = {{641, 1121, 0, 0}, {840, 1200, -100, -40}, {1000, 1400, -120, -75}};
    for (const auto& [width, height, left, top] : cases) {
        game->main().displayWidth = width;
        game->main().displayHeight = height;
        EXPECT_EQ(tables().getStdX(), left);
        EXPECT_EQ(tables().getStdY(), top);
    }
}

}  // namespace
}  // namespace tovaris
