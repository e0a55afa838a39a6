#include "platform/sql/Connection.h"

#include <sqlite3.h>

namespace tovaris::sql {
namespace {

// How long to wait for another program, such as the sqlite3 shell, that has the file locked.
constexpr int BUSY_TIMEOUT_MS = 2000;

struct Release {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

struct Rewind {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

Row currentRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (!text) continue;
        row[sqlite3_column_name(statement, column)].assign(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

std::string Error::message() const {
    return sqlite3_errstr(code);
}

bool Error::isStorageFull() const {
    return code == SQLITE_FULL;
}

struct Connection::Handles {
    std::unique_ptr<sqlite3, Release> database;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements;

    void expect(int status, int wanted = SQLITE_OK) const {
        if (status != wanted) throw Error(status, sqlite3_errmsg(database.get()));
    }

    sqlite3_stmt* prepare(const std::string& text) {
        auto& statement = statements[text];
        if (!statement) {
            sqlite3_stmt* compiled = nullptr;
            expect(sqlite3_prepare_v2(database.get(), text.c_str(), -1, &compiled, nullptr));
            if (!compiled) throw Error(SQLITE_MISUSE, "empty statement");
            statement.reset(compiled);
        }
        return statement.get();
    }
};

Connection::Connection(const files::Path& file, Mode mode, files::Durability durability)
    : handles(std::make_unique<Handles>()) {
    const int flags =
        mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    handles->database.reset(database);
    handles->expect(status);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    if (mode == Mode::Create) {
        execute(durability == files::Durability::Synced ? "PRAGMA synchronous = FULL"
                                                        : "PRAGMA synchronous = OFF");
        // A write-ahead log, left on by another program, would keep data outside the file.
        execute("PRAGMA journal_mode = DELETE");
    }
    verify(file);
}

Connection::~Connection() = default;

void Connection::verify(const files::Path& file) {
    if (const std::string verdict = pragma("integrity_check"); verdict != "ok")
        throw Error(SQLITE_CORRUPT, verdict);
    // SQLite reads the missing end of a last page as zeros, and may not notice.
    if (files::size(file) < std::stoull(pragma("page_count")) * std::stoull(pragma("page_size"))) {
        throw Error(SQLITE_CORRUPT, "the file is cut short");
    }
}

std::string Connection::pragma(const std::string& name) {
    return execute("PRAGMA " + name).at(0).at(name);
}

std::vector<Row> Connection::execute(const std::string& text, std::span<const Parameter> parameters) {
    // Rewinding releases the file's lock, also when a step throws.
    const std::unique_ptr<sqlite3_stmt, Rewind> statement(handles->prepare(text));
    int position = 0;
    for (const auto& [value, name] : parameters) {
        const int index = name ? sqlite3_bind_parameter_index(statement.get(), name) : ++position;
        handles->expect(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC,
                                            SQLITE_UTF8));
    }
    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(currentRow(statement.get()));
    handles->expect(status, SQLITE_DONE);
    return rows;
}

void Connection::begin() {
    execute("BEGIN");
}

void Connection::commit() {
    execute("COMMIT");
}

void Connection::rollback() noexcept {
    // Fails only where the error that led here has ended the transaction already.
    sqlite3_exec(handles->database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool isReadable(const files::Path& file) {
    try {
        const Connection probe(file, Mode::ReadOnly);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool replaceDatabase(const files::Path& from, const files::Path& to, files::Durability durability) {
    const auto bytes = files::read(from);
    if (!bytes) return false;
    // A journal of the old file would be played into the new one, so it must go before the new one arrives.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (!files::remove(to.string() + suffix)) return false;
    }
    return files::write(to, *bytes, durability);
}

}  // namespace tovaris::sql
