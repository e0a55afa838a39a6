#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/sql/Connection.h"

namespace tovaris {

class ErrorPanel;

// The database files under the store: their connections, the backup, and the repair from it. Whatever cannot
// be put right ends in the error panel and the failed state, in which every operation does nothing for the
// rest of the run, so that nothing more is damaged.
class OneSQL {
public:
    struct Statement {
        std::string text;
        std::vector<sql::Parameter> parameters;
    };

    // Whether a file holds a save that the start would take. Without one, any file that opens will do.
    using SaveCheck = std::function<bool(const files::Path& file)>;

    // The one layer of the running app; only the call that creates it looks at its arguments. The check
    // decides every restore from the backup, the silent ones included.
    static std::shared_ptr<OneSQL> getInstance(const std::string& appPrefix, SaveCheck check = {});
    ~OneSQL();

    // Opens what is not open; a user database that cannot be read is repaired once, or ends in the panel.
    void _open();
    void _close();
    bool isWritable() const { return connIns.has_value(); }
    // A save that opened but holds something that cannot be read. It is shown as one that did not open, so
    // that nothing is written over it, nor copied over the backup, before the player has chosen.
    void reportUnreadableSave();
    bool hasFailed() const { return failed; }

    // Runs the statements in one transaction: all of them, or none and the panel.
    bool flush(const std::vector<Statement>& statements);

    // Copies the user database to the backup if it was written since the last copy. True when the backup is
    // up to date afterwards.
    bool backupEXE();
    // Puts a copy of a sound database in the place of the user database, in one step. The connections are
    // closed for it, and those that were open are opened again.
    bool replaceUserDatabase(const files::Path& source);

    // These run one statement, whose rows fetchRow then hands out. A failure shows the panel.
    void execute_in(sql::Connection& connection, const Statement& statement);
    void execute(const Statement& statement);
    void selectAction(const Statement& statement);
    void selectActionMaster(const Statement& statement);
    std::optional<sql::Row> fetchRow();
    std::size_t getResultLength() const { return failed ? 0 : result.size(); }

    std::uint64_t getSpaceSIze() const;
    std::uint64_t getDBSize() const { return files::size(userFile).value_or(0); }

    const files::Path userFile;
    const files::Path backupFile;
    // Where an import waits until it has been checked.
    const files::Path temporaryFile;
    const files::Path masterFile;

private:
    // The numbers are the error codes that the player is shown.
    enum class OpenError { None = 0, Read = 1, Write = 2, Master = 3 };

    OneSQL(const std::string& appPrefix, SaveCheck check);

    bool isUsableSave(const files::Path& file) const;
    void restoreMissingSave();
    OpenError openConnections();
    bool openWriteConnection();
    bool open(std::optional<sql::Connection>& connection, const files::Path& file, sql::Mode mode) const;
    void closeConnections();
    bool isUserFileEmptied() const;
    bool repairFromBackup();
    void reportOpenError(OpenError error);
    void restoreFromBackup();
    bool copyWhileClosed(const files::Path& from, const files::Path& to);
    void reportStatementFailure(const sql::Error& error);
    void executeIfOpen(std::optional<sql::Connection>& connection, const Statement& statement);
    void disp_err_pop(const std::string& message, const std::string& buttonLabel = {},
                      std::function<void()> action = {});

    const files::Durability durability;
    std::optional<sql::Connection> connIns;
    std::optional<sql::Connection> conn;
    std::optional<sql::Connection> connMaster;
    const SaveCheck saveCheck;
    std::unique_ptr<ErrorPanel> panel;

    bool failed = false;
    bool backUpupdFlg = false;  // written since the last backup
    bool firstFLg = false;      // no backup has been made yet
    bool autoRekabari = false;  // the repair has been tried
    bool backFlg = false;       // the restore button has been pressed

    std::vector<sql::Row> result;
    std::size_t fetchPosition = 0;
};

}  // namespace tovaris
