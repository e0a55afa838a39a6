/*
 * Loads one table into `data` when the store is created and keeps a second copy, `dataLast`, of
 * what the table holds. A flush compares the two and sends only the differences to OneSQL as one
 * transaction. The test applied to the loaded rows is also handed to OneSQL as a callback, so a
 * backup is judged by the same rules as the save itself. Transfers between devices go to a
 * SaveTransfer that is made on first use.
 */
#include "system/store/MySqlLite.h"

#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "loomkit/core/Log.h"
#include "system/store/OneSQL.h"
#include "system/store/ValueCodec.h"
#include "system/transfer/SaveTransfer.h"

namespace tovaris {
namespace {

// Stands in dataLast for a row that could not be read. It equals no value, so a new one updates the row
// instead of colliding with it.
constexpr double UNREADABLE = std::numeric_limits<double>::quiet_NaN();

std::string tableOf(const std::string& appPrefix) {
    return "etc_data_" + appPrefix;
}

std::string cellOf(const sql::Row& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? std::string() : found->second;
}

std::optional<Value> decodeRow(const sql::Row& row) {
    // Tested apart from the decoding, because cellOf would turn a missing column into an empty
    // string.
    if (!row.contains("value")) return std::nullopt;
    return codec::decode(cellOf(row, "type"), cellOf(row, "value"));
}

std::string selectionOf(const std::string& table) {
    return "select * from " + table;
}

// A save as the start reads it: what its rows hold, and whether every row could be read.
struct ReadSave {
    ValueMap data;
    ValueMap dataLast;
    bool whole = true;
};

ReadSave readSave(const std::vector<sql::Row>& rows) {
    ReadSave save;
    for (const auto& row : rows) {
        const std::string key = cellOf(row, "key");
        const auto value = decodeRow(row);
        save.dataLast.set(key, value.value_or(UNREADABLE));
        if (value) {
            save.data.set(key, *value);
        } else {
            Log::logWarning("MySqlLite", "readSave() @ 読み込めない行をスキップ。 key: " + key);
            save.whole = false;
        }
    }
    return save;
}

// The one test of a save: the start applies it to the save it loads, and every restore to the backup first.
bool isUsable(const ReadSave& save, const MySqlLite::ContentCheck& check) {
    // Comes first, since `data` lacks the rows that could not be decoded and the content check
    // would not see them.
    if (!save.whole) return false;
    if (check && !check(save.data)) {
        Log::logWarning("MySqlLite", "isUsable() @ ゲームが書かない値を含むセーブデータ");
        return false;
    }
    return true;
}

ReadSave readSaveIn(const files::Path& file, const std::string& table) {
    sql::Connection save(file, sql::Mode::ReadOnly, files::Durability::Cached);
    return readSave(save.execute(selectionOf(table)));
}

bool holdsUsableSave(const files::Path& file, const std::string& table,
                     const MySqlLite::ContentCheck& check) try {
    // A file that raises sql::Error on opening or reading counts as unusable, so OneSQL gets a
    // plain answer instead of an exception.
    return isUsable(readSaveIn(file, table), check);
} catch (const sql::Error&) {
    return false;
}

std::vector<std::weak_ptr<MySqlLite>>& livingStores() {
    static std::vector<std::weak_ptr<MySqlLite>> stores;
    // Dropping expired entries on each call lets getLocal and getInstance use the result of lock()
    // without a null test.
    std::erase_if(stores, [](const auto& store) { return store.expired(); });
    return stores;
}

// The statement that turns the row `saved` into `value`, if any is needed.
std::optional<OneSQL::Statement> statementFor(const std::string& table, const std::string& key,
                                              const Value& saved, Value& value) {
    // For the key "install" with no saved row, the value 1 gives an INSERT; a later 2 gives an
    // UPDATE, and none gives a DELETE. An unchanged value gives no statement.
    if (value.isNone()) return {{"DELETE FROM " + table + " WHERE key = :key", {{key, ":key"}}}};
    const auto [type, text] = codec::encode(value);
    if (codec::isUnchanged(saved, value)) return std::nullopt;
    return {{saved.isNone() ? "INSERT INTO " + table + " (key,value,type) VALUES (:key,:value,:type)"
                            : "UPDATE " + table + " SET value = :value, type = :type WHERE key = :key",
             {{key, ":key"}, {text, ":value"}, {type, ":type"}}}};
}

}  // namespace

std::shared_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix, ContentCheck check) {
    for (const auto& entry : livingStores()) {
        // A store that already exists is returned as it is, and the `check` of this call is
        // ignored.
        if (auto store = entry.lock(); store->table == tableOf(appPrefix)) return store;
    }
    std::shared_ptr<MySqlLite> store(new MySqlLite(appPrefix, std::move(check)));
    // Registered only after the constructor has loaded it, so getInstance does not find a store
    // that is still loading.
    livingStores().push_back(store);
    return store;
}

MySqlLite* MySqlLite::getInstance() {
    const auto& stores = livingStores();
    // The pointer does not own the store: it is valid only while some caller of getLocal still
    // holds it.
    return stores.empty() ? nullptr : stores.front().lock().get();
}

// The callback copies the table name and the check instead of capturing `this`, because OneSQL can
// call it from its own constructor, before this store is complete. Both members must stay declared
// ahead of `oneSQL`, or they would be copied before they are initialised.
MySqlLite::MySqlLite(const std::string& appPrefix, ContentCheck check)
    : table(tableOf(appPrefix)),
      contentCheck(std::move(check)),
      oneSQL(OneSQL::getInstance(appPrefix, [table = table, check = contentCheck](const files::Path& file) {
          return holdsUsableSave(file, table, check);
      })) {
    load();
}

// Defined here, where SaveTransfer is a complete type, as its unique_ptr requires.
MySqlLite::~MySqlLite() = default;

ValueMap MySqlLite::readFile(const files::Path& file) const {
    return readSaveIn(file, table).data;
}

void MySqlLite::load() {
    oneSQL->execute({"CREATE TABLE IF NOT EXISTS " + table +
                     " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))"});
    // Reads through the read-only connection, so the write connection has to create the table
    // first. In the failed state no rows arrive and the store starts empty.
    oneSQL->selectAction({selectionOf(table)});
    std::vector<sql::Row> rows;
    while (auto row = oneSQL->fetchRow()) rows.push_back(std::move(*row));
    ReadSave save = readSave(rows);
    // Before anything could be written over it, or the file copied over the backup.
    if (!isUsable(save, contentCheck)) reportUnreadableSave();
    data = std::move(save.data);
    dataLast = std::move(save.dataLast);
}

bool MySqlLite::flush() {
    if (torikomiSaikidou || !oneSQL->isWritable()) return false;
    std::vector<OneSQL::Statement> statements;
    // These views point at the keys inside `data`, so no entry may be removed from it before the
    // loop that updates `dataLast`.
    std::vector<std::string_view> changedKeys;
    for (auto& [key, value] : data) {
        // Only keys present in `data` are visited: a row is deleted through a key set to none, not
        // through a key that is absent.
        if (auto statement = statementFor(table, key, dataLast[key], value)) {
            statements.push_back(std::move(*statement));
            changedKeys.push_back(key);
        }
    }
    // `dataLast` follows only after the commit, so it keeps describing the table when the
    // transaction is rolled back.
    if (oneSQL->flush(statements)) {
        for (const auto key : changedKeys) dataLast.set(key, data[key]);
    }
    // Also reached when the transaction failed; OneSQL has then shown the error panel itself.
    return true;
}

void MySqlLite::backupEXE() {
    oneSQL->backupEXE();
}

void MySqlLite::reportUnreadableSave() {
    oneSQL->reportUnreadableSave();
}

SaveTransfer& MySqlLite::transfer() {
    if (!saveTransfer) saveTransfer = std::make_unique<SaveTransfer>(*this);
    return *saveTransfer;
}

void MySqlLite::sendSaveData(const SendAnswer& answer) {
    transfer().send(answer);
}

void MySqlLite::sendSaveCan(const std::string& savekey, const std::string& rand_id,
                            const TransferAnswer& answer) {
    transfer().cancel({savekey, rand_id}, answer);
}

void MySqlLite::getSaveData(const std::string& savekey, const std::string& rand_id,
                            const TransferAnswer& answer) {
    transfer().receive({savekey, rand_id}, answer);
}

}  // namespace tovaris
