#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tovaris::sql {

class Error : public std::runtime_error {
public:
    Error(int number, const std::string& details) : std::runtime_error(details), code(number) {}

    int number() const { return code; }
    // A short phrase for the kind of error; what() has the details.
    std::string message() const;
    bool isStorageFull() const;

private:
    int code;
};

// Bound to the parameter of that name (":key"), or by its position in the list when it has none.
struct Parameter {
    std::string value;
    const char* name = nullptr;
};

// The cells of a row as text, by column name. A NULL has no entry.
using Row = std::map<std::string, std::string, std::less<>>;

enum class Mode { ReadOnly, Create };

// A synchronous connection to an SQLite file, open for as long as the object lives. Failures are thrown as
// Error. Between transactions the file alone holds all the data, so it can be copied byte for byte.
class Connection {
public:
    // Reads the whole file, so that a damaged one fails here and not in the middle of the game.
    Connection(const files::Path& file, Mode mode, files::Durability durability = files::Durability::Synced);
    ~Connection();

    // Each text is compiled once and kept.
    std::vector<Row> execute(const std::string& text, std::span<const Parameter> parameters = {});

    void begin();
    void commit();
    void rollback() noexcept;

private:
    std::string pragma(const std::string& name);
    void verify(const files::Path& file);

    struct Handles;
    std::unique_ptr<Handles> handles;
};

// Whether the file is a sound database. It is neither created nor changed.
bool isReadable(const files::Path& file);

// Puts a copy of `from` in the place of the database `to` in one step. No connection to either may be open.
bool replaceDatabase(const files::Path& from, const files::Path& to, files::Durability durability);

}  // namespace tovaris::sql
