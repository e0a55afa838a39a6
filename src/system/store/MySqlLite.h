#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {

class OneSQL;
class SaveTransfer;

// The store, saved as one row per key in a table of the user database.
class MySqlLite : public BaseSharedObject {
public:
    // What the game asks of the values of a save, beyond every row being readable.
    using ContentCheck = std::function<bool(const ValueMap& data)>;

    // The store of that prefix, loaded by the first call. It lives as long as a caller holds it. A save that
    // fails the check, at the start or as the backup of a restore, is refused.
    static std::shared_ptr<MySqlLite> getLocal(const std::string& appPrefix, ContentCheck check = {});
    // The first store created, or null.
    static MySqlLite* getInstance();
    ~MySqlLite() override;

    // False when the store refuses to write: after an import, or while the database is closed.
    bool flush() override;
    void backupEXE() override;
    void reportUnreadableSave() override;

    void sendSaveData(const SendAnswer& answer) override;
    void sendSaveCan(const std::string& savekey, const std::string& rand_id,
                     const TransferAnswer& answer) override;
    void getSaveData(const std::string& savekey, const std::string& rand_id,
                     const TransferAnswer& answer) override;

    OneSQL& database() { return *oneSQL; }
    const std::string& tableName() const { return table; }
    // What a database file of this store holds, read as the start reads it: a row that cannot be decoded is
    // left out. Throws sql::Error when the file cannot be read.
    ValueMap readFile(const files::Path& file) const;

private:
    MySqlLite(const std::string& appPrefix, ContentCheck check);
    void load();
    SaveTransfer& transfer();

    const std::string table;
    const ContentCheck contentCheck;
    const std::shared_ptr<OneSQL> oneSQL;
    // What the table holds.
    ValueMap dataLast;
    std::unique_ptr<SaveTransfer> saveTransfer;
};

}  // namespace tovaris
