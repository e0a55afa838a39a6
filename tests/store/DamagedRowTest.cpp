#include "SaveFixture.h"
#include "lib/Pro.h"

namespace tovaris {
namespace {

using testing::HasSubstr;

// A save that opens, with one row that the game cannot read or never writes.
struct RowDamage {
    const char* name;
    const char* key;
    const char* change;      // what an UPDATE sets
    const char* marks = "";  // what an UPDATE sets in the marks of the rooms seen, if anything
};

// These decode, but hold what the start refuses.
const RowDamage STEP_OUT_OF_RANGE{"StepOutOfRange", "stageStatArr", "value = replace(value, '4', '9')"};
const RowDamage STOCK_NO_LIST{"StockNoList", "kaihoStageNoStock", "type = 'P', value = 'x'"};
const RowDamage FLAG_NO_NUMBER{"FlagNoNumber", "tutorialFlg", "value = 'x'"};

const RowDamage ROW_DAMAGES[] = {
    {"UnknownType", "stageStatArr", "type = 'XYZ'"},
    {"NoValue", "stageStatArr", "value = NULL"},
    {"NoList", "stageStatArr", "type = 'P', value = 'nonsense'"},
    STEP_OUT_OF_RANGE,
    {"RowsOfKnownRoomsLost", "hintKaihoArr", "type = 'A', value = ''"},
    {"HintsOfUnmarkedRoomsLost", "hintKaihoArr", "type = 'A', value = ''", "value = ''"},
    STOCK_NO_LIST,
    FLAG_NO_NUMBER,
};

void PrintTo(const RowDamage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedRowsTest : public SaveFixture {
protected:
    Pro& pro() { return *game->main().pro; }
    void damage(const files::Path& file, const std::string& key, const std::string& change) {
        shell(file, "UPDATE etc_data_tov SET " + change + " WHERE key = '" + key + "';");
    }
    void damage(const files::Path& file, const RowDamage& how) {
        damage(file, how.key, how.change);
        if (*how.marks) damage(file, "initDataFlgArr", how.marks);
    }
    // Question 1 cleared and saved, and backed up.
    void playAndBackUp() {
        launch();
        pro().statClearProcess(1, 1);
        pro()._loop();
        store().backupEXE();
        stop();
    }

    // Starts the game and, while the panel shows, presses its button as a player would and starts again. A
    // reported success must start a game that opens. Gives what the last panel said, or "" when the game
    // opened.
    std::string restoreUntilTheGameOpens() {
        for (int start = 0; start < 3; ++start) {
            launch();
            game->settle();
            if (panelText().empty() || !game->find("errorPanel/button")) return panelText();
            game->tap("errorPanel/button");
            if (panelText().find("復旧に成功しました。") == std::string::npos) return panelText();
        }
        ADD_FAILURE() << "a reported restore started into the panel again";
        return panelText();
    }
};

class DamagedRowTest : public DamagedRowsTest, public testing::WithParamInterface<RowDamage> {};
INSTANTIATE_TEST_SUITE_P(, DamagedRowTest, testing::ValuesIn(ROW_DAMAGES),
                         [](const auto& test) { return test.param.name; });

TEST_P(DamagedRowTest, IsNeitherOverwrittenNorCopiedOverTheBackupAndThePlayerMayRestore) {
    const std::string key = GetParam().key;
    playAndBackUp();
    const std::string backedUp = savedRow(backupFile, key);
    damage(userFile, GetParam());
    const std::string damaged = savedRow(userFile, key);
    ASSERT_NE(damaged, backedUp);

    launch();
    game->settle();
    EXPECT_THAT(panelText(), HasSubstr("セーブデータの読み込みに失敗しました。"));
    pro().setHintStat(1, 2);
    pro().statClearProcess(1, 2);
    pro()._loop();
    store().backupEXE();
    EXPECT_EQ(savedRow(userFile, key), damaged);
    EXPECT_EQ(savedRow(backupFile, key), backedUp);

    game->tap("errorPanel/button");
    EXPECT_THAT(panelText(), HasSubstr("復旧に成功しました。"));
    launch();
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(pro().getStatStep(1, 1), Tables::STEP_CLEAR);
}

// How the save beside a damaged backup was lost.
enum class Loss { RowDamaged, Unreadable, Missing };

void PrintTo(Loss loss, std::ostream* out) {
    *out << (loss == Loss::RowDamaged ? "RowDamaged" : loss == Loss::Unreadable ? "Unreadable" : "Missing");
}

class DamagedBackupTest : public DamagedRowsTest,
                          public testing::WithParamInterface<std::tuple<RowDamage, Loss>> {};
INSTANTIATE_TEST_SUITE_P(, DamagedBackupTest,
                         testing::Combine(testing::Values(STEP_OUT_OF_RANGE, STOCK_NO_LIST, FLAG_NO_NUMBER),
                                          testing::Values(Loss::RowDamaged, Loss::Unreadable, Loss::Missing)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    testing::PrintToString(std::get<1>(test.param));
                         });

// The restore, the silent repair of an unreadable save and the silent restore of a missing one.
TEST_P(DamagedBackupTest, IsNeverTakenAndNeitherFileIsOverwritten) {
    const auto& [how, loss] = GetParam();
    playAndBackUp();
    damage(backupFile, how);
    if (loss == Loss::RowDamaged) damage(userFile, how);
    if (loss == Loss::Unreadable) {
        files::write(userFile, std::string(*files::size(userFile), 'u'), files::Durability::Cached);
        std::filesystem::last_write_time(userFile, std::filesystem::last_write_time(backupFile));
    }
    if (loss == Loss::Missing) files::remove(userFile);
    const auto saved = files::read(userFile);
    const auto backedUp = files::read(backupFile);

    EXPECT_EQ(restoreUntilTheGameOpens(), "バックアップデータから復旧できませんでした。");
    pro().setHintStat(1, 2);
    pro()._loop();
    game->settle();
    store().backupEXE();
    EXPECT_EQ(files::read(userFile), saved);
    EXPECT_EQ(files::read(backupFile), backedUp);
}

TEST_F(DamagedRowsTest, ABackupWithAnUnreadableRowRestoresNothing) {
    playAndBackUp();
    for (const auto& file : {userFile, backupFile}) damage(file, "stageStatArr", "type = 'XYZ'");
    const auto damaged = files::read(userFile);

    launch();
    game->settle();
    game->tap("errorPanel/button");
    EXPECT_EQ(panelText(), "バックアップデータから復旧できませんでした。");
    EXPECT_EQ(files::read(userFile), damaged);
}

}  // namespace
}  // namespace tovaris
