/*
 * Checks how the store turns values into rows and back, and when a flush writes, holds back or
 * fails. The sqlite3 shell reads or prepares the file beside the game, so that a mistake shared by
 * the store's writing and reading cannot hide. Restarts separate what is only in memory from what
 * was saved.
 */
#include <cmath>

#include "SaveFixture.h"
#include "system/store/OneSQL.h"

namespace tovaris {
namespace {

using testing::HasSubstr;
using Array = Value::Array;
using Sequence = Value::Sequence;
using Cell = Sequence::Cell;

using StoreTest = SaveFixture;

TEST_F(StoreTest, TheShellReadsEveryKindOfValueAndARestartBringsItBack) {
    // A value may load differently from how it was written: plain numbers come back as text, and
    // the plain text "false" as a boolean. In a nested list, items that are no lists come back as
    // empty lists, so the 7 is lost. The typed sequences keep their kinds.
    struct Case {
        std::string key;
        Value written;
        std::string row;
        Value loaded;
    };
    const auto unchanged = [](const char* key, const Value& value, const char* row) {
        return Case{key, value, row, value};
    };
    const Case cases[] = {
        {"whole", 1, "P|1", "1"},
        {"fraction", 0.5, "P|0.5", "0.5"},
        {"millis", 1'800'000'000'123, "P|1800000000123", "1800000000123"},
        {"word", "false", "P|false", false},
        unchanged("flag", true, "P|true"),
        unchanged("text", "管理人'); DROP TABLE x;\n", "P|管理人'); DROP TABLE x;\n"),
        unchanged("empty", Array(), "A|"),
        {"flat", Array{NAN, 2, "undefined", Value(), false}, "A|\n2\n\nnull\nfalse\n",
         Array{"", "2", "", "null", false}},
        {"nested", Array{"", Array{0, 1}, 7}, "AA|\n0\t1\t\n7\n", Array{Array(), Array{"0", "1"}, Array()}},
        unchanged("ints", Sequence{Cell::Int, false, {-1, 2}}, "VI|-1\n2\n"),
        unchanged("texts", Sequence{Cell::Text, false, {"true", Value()}}, "VS|true\nnull\n"),
        unchanged("reals", Sequence{Cell::Real, false, {0.25, 3}}, "VN|0.25\n3\n"),
        unchanged("flags", Sequence{Cell::Boolean, true, {Array{true, false}, Array()}},
                  "VVB|true\tfalse\t\n\n"),
        unchanged("large", Sequence{Cell::Unsigned, true, {Array{4294967295U, 0}, Array()}},
                  "VVUI|4294967295\t0\t\n\n"),
    };
    launch();
    for (const auto& entry : cases) save(entry.key, entry.written);
    // The NAN in this list already reads as empty text before any restart, just as it will after
    // one.
    EXPECT_EQ(store().data["flat"][0], Value(""));
    launch();
    for (const auto& entry : cases) {
        EXPECT_EQ(savedRow(userFile, entry.key), entry.row + "\n");
        EXPECT_EQ(store().data[entry.key], entry.loaded) << entry.key;
    }
    EXPECT_EQ(
        shell(userFile, "SELECT sql FROM sqlite_master WHERE type = 'table';"),
        "CREATE TABLE etc_data_tov (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))\n");
}

TEST_F(StoreTest, ReadsASaveThatTheShellWroteAndNeverOverwritesItsUnreadableRows) {
    files::createFolder(options.dataDir);
    // The file is in WAL mode, which the game must accept too. The column's TEXT type makes SQLite
    // store the 12 as text.
    shell(userFile, R"(PRAGMA journal_mode = WAL;
        CREATE TABLE etc_data_tov (key TEXT NOT NULL, value TEXT, type TEXT, PRIMARY KEY (key ASC));
        INSERT INTO etc_data_tov VALUES ('number', 12, 'P'), ('list', 'a' || char(10) || 'cut off', 'A'),
                                        ('strange', '1', 'XYZ'), ('void', NULL, 'P');)");
    launch();
    EXPECT_EQ(store().data["number"].toInt(), 12);
    // The last item has no newline after it and counts as cut off, so only "a" remains.
    EXPECT_EQ(store().data["list"].items(), Array(1, "a"));
    // One row has an unknown type, the other a NULL value. Both read as none, and the saves here
    // must leave them on the disk as they were.
    for (const char* key : {"strange", "void"}) {
        EXPECT_TRUE(store().data[key].isNone());
        save(key, 1);
    }
    store().backupEXE();
    EXPECT_EQ(savedRow(userFile, "strange") + savedRow(userFile, "void"), "XYZ|1\nP|\n");
    EXPECT_THAT(panelText(), HasSubstr("エラーコード：1"));
}

TEST_F(StoreTest, AFlushWritesOnlyWhatChanged) {
    launch();
    save("count", 1);
    save("grid", Array{Array{0, 1}, Array{2, 3}});
    // After the restart, count is the text "1" from the file. Saving the number 1 must still count
    // as no change.
    launch();
    // The trigger logs the key of each updated row, so even a write of an equal value would show.
    // Inserts and deletes are not logged.
    shell(userFile, R"(CREATE TABLE writes (key);
        CREATE TRIGGER counted AFTER UPDATE ON etc_data_tov BEGIN INSERT INTO writes VALUES (new.key); END;)");
    // Empties the log as it reads it, so each call gives only the writes since the last.
    const auto writes = [&] { return shell(userFile, "SELECT key FROM writes; DELETE FROM writes;"); };

    save("count", 1);
    EXPECT_EQ(writes(), "");
    // Changes one item deep inside the list in place. The first flush must notice it, and the
    // second must write nothing more.
    store().data.edit("grid").edit(1).edit(0) = 9;
    store().flush();
    store().flush();
    EXPECT_EQ(writes(), "grid\n");
    EXPECT_EQ(savedRow(userFile, "grid"), "AA|0\t1\t\n9\t3\t\n\n");

    // Saving none deletes the row, and the next value has to insert it anew.
    save("count", Value());
    EXPECT_EQ(savedRow(userFile, "count"), "");
    save("count", 2);
    EXPECT_EQ(savedRow(userFile, "count"), "P|2\n");

    // While this flag is set, a flush must refuse and leave the file alone.
    store().torikomiSaikidou = true;
    store().data.set("count", 3);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(savedRow(userFile, "count"), "P|2\n");
}

TEST_F(StoreTest, AFailedFlushRollsBackAndLeavesTheStoreWorkingInMemory) {
    launch();
    save("a", 1);
    // The limit holds for the game's own connection only. The long text below needs far more than
    // eight pages of SQLite's usual 4096 bytes.
    store().database().execute({"PRAGMA max_page_count = 8"});
    // Not flushed yet, so it shares a transaction with z and must be rolled back with it.
    store().data.set("a", 2);
    save("z", std::string(100'000, 'z'));
    EXPECT_THAT(panelText(), HasSubstr("データの書き込みに失敗しました。"));

    // Even with the large value gone, this flush does not bring the 2 to the disk: memory holds 2
    // and the file keeps 1.
    save("z", Value());
    EXPECT_EQ(store().data["a"], Value(2));
    // The shell could not take the write lock if the transaction had been left open.
    EXPECT_EQ(shell(userFile, "BEGIN EXCLUSIVE; SELECT value FROM etc_data_tov WHERE key = 'a';"), "1\n");
}

// Another copy of the game on the same folder saved the key first.
TEST_F(StoreTest, AFailedFlushBlamesTheStorageOnlyWhenItIsFull) {
    launch();
    // The game loaded its data before this row came, so it takes rent for a new key and inserts
    // it, which breaks the primary key.
    shell(userFile, "INSERT INTO etc_data_tov VALUES ('rent', '1', 'P');");
    save("rent", 2);
    EXPECT_THAT(panelText(), testing::StartsWith("SQLエラー"));
    EXPECT_THAT(panelText(), HasSubstr("UNIQUE constraint failed"));
    EXPECT_THAT(panelText(), testing::Not(HasSubstr("空き容量")));
}

TEST_F(StoreTest, AStatementErrorIsShownAsTextNotAsMarkup) {
    launch();
    store().database().selectAction({"SELECT ? AS answer", {{"42"}}});
    EXPECT_EQ(store().database().fetchRow(), (sql::Row{{"answer", "42"}}));

    // The table name looks like markup, so the message holds it unchanged only if the panel shows
    // plain text.
    store().database().selectAction({"SELECT * FROM \"<br>&lt;\""});
    EXPECT_THAT(panelText(), testing::StartsWith("SQLエラー"));
    EXPECT_THAT(panelText(), HasSubstr("no such table: <br>&lt;"));
    // The failed query must not leave the row of the earlier one to be fetched.
    EXPECT_FALSE(store().database().fetchRow());
}

}  // namespace
}  // namespace tovaris
