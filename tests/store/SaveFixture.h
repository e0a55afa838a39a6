/*
 * Gives each test a real game on folders of its own, and a second view of the save through the
 * sqlite3 shell, independent of the game's store. A test may change options or files, calls
 * launch(), works through store() or save(), and launches again to see what the disk kept.
 * References taken from the game end with stop() and launch().
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Main.h"
#include "pilot/GameDriver.h"
#include "platform/Files.h"
#include "platform/display/TextField.h"
#include "system/store/MySqlLite.h"

namespace tovaris {

// GoogleTest finds this by the namespace of Value when a comparison fails. Texts are quoted so
// that "1" and 1 look different.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isList()   ? testing::PrintToString(value.items())
             : value.isText() ? '"' + value.toText() + '"'
                              : value.toText());
}

// The real game, not launched yet, with folders of its own that a test may damage.
class SaveFixture : public testing::Test {
protected:
    SaveFixture() {
        options.dataDir = folder.path() / "data";
        options.installDir = folder.path() / "install";
        files::createFolder(options.installDir);
        for (const auto& entry : std::filesystem::directory_iterator(defaultInstallDir())) {
            const files::Path own = options.installDir / entry.path().filename();
            // Tests overwrite or remove these two, so they are copied; all else is only linked to
            // the shared install folder.
            if (own == masterFile || own.filename() == "textfile") {
                std::filesystem::copy(entry, own);
            } else {
                std::filesystem::create_symlink(entry, own);
            }
        }
    }

    // Ends a running game without warning first.
    void launch() {
        // Without this the new game would be built while the old one still had the same files
        // open.
        stop();
        game = std::make_unique<GameDriver>(options);
    }
    void stop() { game.reset(); }

    MySqlLite& store() { return dynamic_cast<MySqlLite&>(*game->main().so); }
    void save(const std::string& key, Value value) {
        store().data.set(key, std::move(value));
        store().flush();
    }

    // What the error panel says; empty while there is none.
    std::string panelText() {
        const auto message = std::dynamic_pointer_cast<TextField>(game->find("errorPanel/message"));
        return message ? message->text() : "";
    }

    // Runs a script in the sqlite3 shell and gives what it prints.
    std::string shell(const files::Path& database, const std::string& script) {
        // The script goes through a file, so its quotes need no escaping for the system shell.
        const files::Path input = folder.path() / "script.sql";
        const files::Path output = folder.path() / "output.txt";
        files::write(input, script, files::Durability::Cached);
        // With -bail the first error ends the script with a failing status, and -init /dev/null
        // keeps the user's own sqlite3 settings out.
        const std::string command = "sqlite3 -bail -init /dev/null '" + database.string() + "' <'" +
                                    input.string() + "' >'" + output.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << script;
        return files::read(output).value_or("");
    }
    // Gives "type|value" and a newline, or nothing when the key has no row. A list's value ends in
    // a newline of its own, so the list of 4 reads "A|4\n\n".
    std::string savedRow(const files::Path& database, const std::string& key) {
        return shell(database, "SELECT type, value FROM etc_data_tov WHERE key = '" + key + "';");
    }

    // The paths below are built from the folder, so it must be declared first; the game comes last
    // and is destroyed first.
    TempDir folder;
    const files::Path userFile = folder.path() / "data/tovDB.db";
    const files::Path backupFile = folder.path() / "data/tovDB_BACKUP.db";
    const files::Path masterFile = folder.path() / "install/tovDB_Master.db";
    RuntimeOptions options;
    std::unique_ptr<GameDriver> game;
};

}  // namespace tovaris
