#include "SaveFixture.h"
#include "lib/Pro.h"

namespace tovaris {
namespace {

using testing::HasSubstr;

// A save that opens, with one row that the game cannot read or never writes.
struct RowDamage {
    const char* name;
    const char* key;
    const char* change;  // what an UPDATE sets
};

const RowDamage ROW_DAMAGES[] = {
    {"UnknownType", "stageStatArr", "type = 'XYZ'"},
    {"NoValue", "stageStatArr", "value = NULL"},
    {"NoList", "stageStatArr", "type = 'P', value = 'nonsense'"},
    {"StepOutOfRange", "stageStatArr", "value = replace(value, '4', '9')"},
    {"RowsOfKnownRoomsLost", "hintKaihoArr", "type = 'A', value = ''"},
    {"StockNoList", "kaihoStageNoStock", "type = 'P', value = 'x'"},
    {"FlagNoNumber", "tutorialFlg", "value = 'x'"},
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
};

class DamagedRowTest : public DamagedRowsTest, public testing::WithParamInterface<RowDamage> {};
INSTANTIATE_TEST_SUITE_P(, DamagedRowTest, testing::ValuesIn(ROW_DAMAGES),
                         [](const auto& test) { return test.param.name; });

TEST_P(DamagedRowTest, IsNeitherOverwrittenNorCopiedOverTheBackupAndThePlayerMayRestore) {
    const std::string key = GetParam().key;
    launch();
    pro().statClearProcess(1, 1);
    pro()._loop();
    store().backupEXE();
    const std::string backedUp = savedRow(backupFile, key);
    stop();
    damage(userFile, key, GetParam().change);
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

TEST_F(DamagedRowsTest, ABackupWithAnUnreadableRowRestoresNothing) {
    launch();
    pro().statClearProcess(1, 1);
    pro()._loop();
    store().backupEXE();
    stop();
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
