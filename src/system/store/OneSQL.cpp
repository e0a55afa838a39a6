#include "system/store/OneSQL.h"

#include <utility>

#include "loomkit/core/Log.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "system/store/ErrorPanel.h"
#include "system/store/StoreMessages.h"

namespace tovaris {
namespace {

constexpr std::uint64_t MINIMUM_FREE_BYTES = 50'000'000;
// No database that holds anything is smaller than its smallest possible page.
constexpr std::uint64_t MINIMUM_DATABASE_BYTES = 512;

files::Durability durabilityFor(const RuntimeOptions& options) {
    return options.headless && options.skipDiskSync ? files::Durability::Cached : files::Durability::Synced;
}

void logFailure(const char* method, const sql::Error& error) {
    Log::logError("OneSQL", std::string(method) + "() @ " + error.what());
}

}  // namespace

std::shared_ptr<OneSQL> OneSQL::getInstance(const std::string& appPrefix, SaveCheck check) {
    static std::weak_ptr<OneSQL> instance;
    auto layer = instance.lock();
    if (!layer) instance = layer = std::shared_ptr<OneSQL>(new OneSQL(appPrefix, std::move(check)));
    return layer;
}

OneSQL::OneSQL(const std::string& appPrefix, SaveCheck check)
    : userFile(runtime().options().dataDir / (appPrefix + "DB.db")),
      backupFile(runtime().options().dataDir / (appPrefix + "DB_BACKUP.db")),
      temporaryFile(files::Path(userFile) += "tmp"),
      masterFile(runtime().options().installDir / (appPrefix + "DB_Master.db")),
      durability(durabilityFor(runtime().options())),
      saveCheck(std::move(check)),
      firstFLg(!files::exists(backupFile)) {
    files::createFolder(userFile.parent_path());
    if (const auto space = getSpaceSIze(); space < MINIMUM_FREE_BYTES) {
        disp_err_pop(storeMessages::lowSpace(space));
    } else if (!Device::isWindows() && !files::exists(masterFile)) {
        disp_err_pop(storeMessages::MASTER_MISSING);
    }
    restoreMissingSave();
    _open();
}

// A restore is worth only what the next start makes of it, so each one asks what the start asks.
bool OneSQL::isUsableSave(const files::Path& file) const {
    return saveCheck ? saveCheck(file) : sql::isReadable(file);
}

// Without this, a new save would be made in the place of the lost one and copied over the backup. For the
// same reason none is made beside a backup that cannot be taken: the player is told, and both stay as they
// are.
void OneSQL::restoreMissingSave() {
    if (failed || files::exists(userFile) || files::size(backupFile) < MINIMUM_DATABASE_BYTES) return;
    Log::logWarning("OneSQL", "restoreMissingSave() @ セーブデータがないため、バックアップから復旧");
    if (!isUsableSave(backupFile) || !sql::replaceDatabase(backupFile, userFile, durability))
        disp_err_pop(storeMessages::NOT_RESTORED);
}

OneSQL::~OneSQL() = default;

std::uint64_t OneSQL::getSpaceSIze() const {
    if (const auto pretended = runtime().options().freeSpace) return *pretended;
    return files::freeSpace(userFile.parent_path()).value_or(0);
}

void OneSQL::_open() {
    if (failed) return;
    OpenError error = openConnections();
    if ((error == OpenError::Read || error == OpenError::Write) && repairFromBackup())
        error = openConnections();
    reportOpenError(error);
}

void OneSQL::_close() {
    if (!failed) closeConnections();
}

OneSQL::OpenError OneSQL::openConnections() {
    OpenError error = OpenError::None;
    if (!openWriteConnection()) error = OpenError::Write;
    if (!open(conn, userFile, sql::Mode::ReadOnly)) error = OpenError::Read;
    // The desktop build makes a master database where there is none.
    const bool create = Device::isWindows() && !files::exists(masterFile);
    if (!open(connMaster, masterFile, create ? sql::Mode::Create : sql::Mode::ReadOnly))
        error = OpenError::Master;
    return error;
}

bool OneSQL::openWriteConnection() {
    if (connIns) return true;
    if (isUserFileEmptied() || !open(connIns, userFile, sql::Mode::Create)) return false;
    if (!std::exchange(firstFLg, false)) return true;
    connIns.reset();
    backUpupdFlg = !sql::replaceDatabase(userFile, backupFile, durability);
    return open(connIns, userFile, sql::Mode::Create);
}

bool OneSQL::open(std::optional<sql::Connection>& connection, const files::Path& file, sql::Mode mode) const {
    try {
        if (!connection) connection.emplace(file, mode, durability);
    } catch (const sql::Error& error) {
        logFailure("_open", error);
    }
    return connection.has_value();
}

void OneSQL::closeConnections() {
    conn.reset();
    connIns.reset();
    connMaster.reset();
}

// A file cut down to nothing opens as a new database; only the backup tells that it once held a save.
bool OneSQL::isUserFileEmptied() const {
    const auto size = files::size(userFile);
    return size && *size < MINIMUM_DATABASE_BYTES && files::size(backupFile) >= MINIMUM_DATABASE_BYTES;
}

// Silent only where it loses nothing: the backup must hold a save, no older than the last write.
bool OneSQL::repairFromBackup() {
    if (std::exchange(autoRekabari, true) || files::size(backupFile) < MINIMUM_DATABASE_BYTES ||
        !isUsableSave(backupFile)) {
        return false;
    }
    const auto written = files::modificationTime(userFile);
    const auto backedUp = files::modificationTime(backupFile);
    if (!written || !backedUp || *written > *backedUp) return false;
    closeConnections();
    return replaceUserDatabase(backupFile);
}

void OneSQL::reportOpenError(OpenError error) {
    const int code = static_cast<int>(error);
    if (error == OpenError::Master) {
        disp_err_pop(storeMessages::masterUnreadable(code));
    } else if (error != OpenError::None) {
        disp_err_pop(storeMessages::saveUnreadable(code, backupFile), storeMessages::USE_BACKUP,
                     [this] { restoreFromBackup(); });
    }
}

void OneSQL::reportUnreadableSave() {
    if (!failed) reportOpenError(OpenError::Read);
}

void OneSQL::restoreFromBackup() {
    if (std::exchange(backFlg, true)) return;
    closeConnections();
    // A backup that the start refuses would only bring the panel back after the restart.
    const bool restored = isUsableSave(backupFile) && sql::replaceDatabase(backupFile, userFile, durability);
    if (restored) backUpupdFlg = false;
    disp_err_pop(restored ? storeMessages::RESTORED : storeMessages::NOT_RESTORED);
}

bool OneSQL::backupEXE() {
    if (failed) return false;
    if (backUpupdFlg) backUpupdFlg = !copyWhileClosed(userFile, backupFile);
    return !backUpupdFlg;
}

bool OneSQL::replaceUserDatabase(const files::Path& source) {
    return !failed && copyWhileClosed(source, userFile);
}

// Never lets a damaged file take the place of a sound one.
bool OneSQL::copyWhileClosed(const files::Path& from, const files::Path& to) {
    const bool wasOpen = isWritable();
    closeConnections();
    const bool emptied = from == userFile && isUserFileEmptied();
    const bool copied = !emptied && sql::isReadable(from) && sql::replaceDatabase(from, to, durability);
    if (wasOpen) reportOpenError(files::exists(userFile) ? openConnections() : OpenError::Write);
    return copied;
}

bool OneSQL::flush(const std::vector<Statement>& statements) {
    if (failed || !connIns) return false;
    if (statements.empty()) return true;
    try {
        connIns->begin();
        for (const auto& [text, parameters] : statements) connIns->execute(text, parameters);
        connIns->commit();
    } catch (const sql::Error& error) {
        connIns->rollback();
        logFailure("flush", error);
        reportStatementFailure(error);
        return false;
    }
    backUpupdFlg = true;
    return true;
}

void OneSQL::execute_in(sql::Connection& connection, const Statement& statement) {
    if (failed) return;
    fetchPosition = 0;
    try {
        result = connection.execute(statement.text, statement.parameters);
    } catch (const sql::Error& error) {
        logFailure("execute_in", error);
        reportStatementFailure(error);
    }
}

// Full storage is named only when the platform says so; any other cause, a clash with a row that another
// program wrote for one, is shown as it is.
void OneSQL::reportStatementFailure(const sql::Error& error) {
    disp_err_pop(error.isStorageFull() ? storeMessages::writeFailed(getSpaceSIze())
                                       : storeMessages::statementFailed(error));
}

void OneSQL::executeIfOpen(std::optional<sql::Connection>& connection, const Statement& statement) {
    result.clear();
    if (connection) execute_in(*connection, statement);
}

void OneSQL::execute(const Statement& statement) {
    executeIfOpen(connIns, statement);
}

void OneSQL::selectAction(const Statement& statement) {
    executeIfOpen(conn, statement);
}

void OneSQL::selectActionMaster(const Statement& statement) {
    executeIfOpen(connMaster, statement);
}

std::optional<sql::Row> OneSQL::fetchRow() {
    if (fetchPosition >= getResultLength()) return std::nullopt;
    return result[fetchPosition++];
}

void OneSQL::disp_err_pop(const std::string& message, const std::string& buttonLabel,
                          std::function<void()> action) {
    failed = true;
    if (!panel) panel = std::make_unique<ErrorPanel>();
    panel->show(message, buttonLabel, std::move(action));
}

}  // namespace tovaris
