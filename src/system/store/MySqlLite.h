#pragma once

#include <memory>
#include <string>

#include "system/store/BaseSharedObject.h"

namespace tovaris {

class OneSQL;

// The store, saved as one row per key in a table of the user database.
class MySqlLite : public BaseSharedObject {
public:
    // The store of that prefix, loaded by the first call. It lives as long as a caller holds it.
    static std::shared_ptr<MySqlLite> getLocal(const std::string& appPrefix);
    // The first store created, or null.
    static MySqlLite* getInstance();
    ~MySqlLite() override;

    // False when the store refuses to write: after an import, or while the database is closed.
    bool flush() override;
    void backupEXE() override;

    OneSQL& database() { return *oneSQL; }
    const std::string& tableName() const { return table; }

private:
    explicit MySqlLite(const std::string& appPrefix);
    void load();

    const std::string table;
    const std::shared_ptr<OneSQL> oneSQL;
    // What the table holds.
    ValueMap dataLast;
};

}  // namespace tovaris
