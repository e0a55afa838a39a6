#include "system/store/MySqlLite.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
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
    if (!row.contains("value")) return std::nullopt;
    return codec::decode(cellOf(row, "type"), cellOf(row, "value"));
}

bool holdsOnlyReadableRows(const files::Path& file, const std::string& table) try {
    sql::Connection save(file, sql::Mode::ReadOnly, files::Durability::Cached);
    return std::ranges::all_of(save.execute("select * from " + table),
                               [](const sql::Row& row) { return decodeRow(row).has_value(); });
} catch (const sql::Error&) {
    return false;
}

std::vector<std::weak_ptr<MySqlLite>>& livingStores() {
    static std::vector<std::weak_ptr<MySqlLite>> stores;
    std::erase_if(stores, [](const auto& store) { return store.expired(); });
    return stores;
}

// The statement that turns the row `saved` into `value`, if any is needed.
std::optional<OneSQL::Statement> statementFor(const std::string& table, const std::string& key,
                                              const Value& saved, Value& value) {
    if (value.isNone()) return {{"DELETE FROM " + table + " WHERE key = :key", {{key, ":key"}}}};
    const auto [type, text] = codec::encode(value);
    if (codec::isUnchanged(saved, value)) return std::nullopt;
    return {{saved.isNone() ? "INSERT INTO " + table + " (key,value,type) VALUES (:key,:value,:type)"
                            : "UPDATE " + table + " SET value = :value, type = :type WHERE key = :key",
             {{key, ":key"}, {text, ":value"}, {type, ":type"}}}};
}

}  // namespace

std::shared_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix) {
    for (const auto& entry : livingStores()) {
        if (auto store = entry.lock(); store->table == tableOf(appPrefix)) return store;
    }
    std::shared_ptr<MySqlLite> store(new MySqlLite(appPrefix));
    livingStores().push_back(store);
    return store;
}

MySqlLite* MySqlLite::getInstance() {
    const auto& stores = livingStores();
    return stores.empty() ? nullptr : stores.front().lock().get();
}

MySqlLite::MySqlLite(const std::string& appPrefix)
    : table(tableOf(appPrefix)), oneSQL(OneSQL::getInstance(appPrefix)) {
    oneSQL->checkRestoresWith(
        [table = table](const files::Path& file) { return holdsOnlyReadableRows(file, table); });
    load();
}

MySqlLite::~MySqlLite() = default;

void MySqlLite::load() {
    oneSQL->execute({"CREATE TABLE IF NOT EXISTS " + table +
                     " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))"});
    oneSQL->selectAction({"select * from " + table});
    bool whole = true;
    while (auto row = oneSQL->fetchRow()) {
        const std::string key = cellOf(*row, "key");
        const auto value = decodeRow(*row);
        dataLast.set(key, value.value_or(UNREADABLE));
        if (value) {
            data.set(key, *value);
        } else {
            Log::logWarning("MySqlLite", "load() @ 読み込めない行をスキップ。 key: " + key);
            whole = false;
        }
    }
    if (!whole) reportUnreadableSave();
}

bool MySqlLite::flush() {
    if (torikomiSaikidou || !oneSQL->isWritable()) return false;
    std::vector<OneSQL::Statement> statements;
    std::vector<std::string_view> changedKeys;
    for (auto& [key, value] : data) {
        if (auto statement = statementFor(table, key, dataLast[key], value)) {
            statements.push_back(std::move(*statement));
            changedKeys.push_back(key);
        }
    }
    if (oneSQL->flush(statements)) {
        for (const auto key : changedKeys) dataLast.set(key, data[key]);
    }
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
