/*
 * Damages strings and saved databases at random, with all choices drawn from one seeded generator.
 * A save is damaged by picking one database file and then spoiling either its raw bytes or a
 * single row; a row that cannot be reached through SQL falls back to the bytes. Since each draw
 * moves the generator on, adding, removing or reordering draws changes the damage that a seed
 * produces.
 */
#include "pilot/Garbler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/sql/Connection.h"

namespace tovaris {
namespace {

constexpr int MAX_CHANGES = 8;
constexpr std::size_t PAGE = 512;

// Bytes and words that parsers trip over.
constexpr std::array<std::string_view, 14> TRICKY = {
    "", "\n", "\t", ",", ":", "\"", "<", "##", "%", "-1", "0", "2147483648", "<a href=\"", "\xe3\x81"};

std::vector<std::filesystem::path> databases(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".db") found.push_back(entry.path());
    }
    std::ranges::sort(found);  // The order of a listing is not the same everywhere.
    return found;
}

}  // namespace

std::string Garbler::garble(std::string text) {
    for (int changes = 1 + below(MAX_CHANGES); changes > 0; --changes) {
        // An empty text must not reach below, which would divide by zero; earlier changes in this
        // loop can empty it too.
        const std::size_t at =
            text.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(text.size())));
        // One to 16 bytes, clipped to what is left: at position 8 of 10 bytes, a draw of 13
        // becomes 2.
        const std::size_t span = std::min<std::size_t>(1 + below(16), text.size() - at);
        switch (below(6)) {
            case 0:
                if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
                break;
            case 1: text.erase(at, span); break;
            case 2: text.insert(at, TRICKY[below(TRICKY.size())]); break;
            // Doubles a stretch: "abcd" at 1 with span 2 becomes "abcbcd".
            case 3: text.insert(at, text.substr(at, span)); break;
            case 4: text.resize(at); break;
            default: text.insert(at, std::string(1 + below(4), static_cast<char>(below(256)))); break;
        }
    }
    return text;
}

void Garbler::damageSave(const std::filesystem::path& dataDir) {
    const auto files = databases(dataDir);
    if (files.empty()) return;
    const auto& file = files[below(static_cast<int>(files.size()))];
    below(2) == 0 ? damageFile(file) : damageRow(file);
}

void Garbler::damageFile(const std::filesystem::path& file) {
    auto read = files::read(file);
    if (!read) return;
    std::string text = std::move(*read);
    switch (below(3)) {
        case 0: text = garble(std::move(text)); break;
        // Keeps 0 to 99 percent of the bytes, so a file that is not empty gets shorter: 1000 bytes
        // with a draw of 37 leave 370.
        case 1: text.resize(text.size() * below(100) / 100); break;
        default: {
            // Blanks one block. Of 1300 bytes, only blocks 0 and 1 can be chosen, not the 276
            // bytes after them; a file shorter than one block is blanked whole.
            const std::size_t page =
                text.size() / PAGE == 0 ? 0 : below(static_cast<int>(text.size() / PAGE));
            std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(page * PAGE),
                        std::min(PAGE, text.size() - page * PAGE), '\0');
        }
    }
    files::write(file, text, files::Durability::Cached);
}

// A row that the store wrote, now with another value or type code.
void Garbler::damageRow(const std::filesystem::path& file) try {
    sql::Connection database(file, sql::Mode::ReadOnly);
    const auto tables = database.execute("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (tables.empty()) return;
    const std::string table = tables.front().at("name");
    const auto rows = database.execute(fmt::format("SELECT rowid, value, type FROM \"{}\"", table));
    if (rows.empty()) return;
    const auto& row = rows[below(static_cast<int>(rows.size()))];
    const auto cell = [&](const char* name) { return row.contains(name) ? row.at(name) : std::string(); };
    const std::string value = garble(cell("value"));
    // One time in three the type becomes a number from -2 to 21; otherwise the row keeps its own.
    const std::string type = below(3) == 0 ? std::to_string(below(24) - 2) : cell("type");
    sql::Connection writable(file, sql::Mode::Create);
    const std::vector<sql::Parameter> parameters = {
        {value, ":value"}, {type, ":type"}, {cell("rowid"), ":row"}};
    // Value and type are bound as parameters, so quotes in garbled text reach the row as data and
    // cannot break the statement.
    writable.execute(fmt::format("UPDATE \"{}\" SET value = :value, type = :type WHERE rowid = :row", table),
                     parameters);
} catch (const sql::Error&) {
    // A file that an earlier round damaged cannot be read as a database; damage its bytes instead.
    damageFile(file);
}

}  // namespace tovaris
