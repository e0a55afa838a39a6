/*
 * Reads the tenants' folders into a list sorted by flat. Settings wraps one tenant.toml and throws
 * a Fault at the first value that is missing or wrong; how much is lost by that depends on the
 * attempt around it. A fault in the basic row drops the tenant, while one in the plates, hints,
 * shots or talk is recorded and reading goes on. The story is read only for a wanted tenant whose
 * folder holds more than its settings. Numbers used twice are looked for at the end, when the
 * tenants are all known.
 */
#include "bake/tenants/Tenant.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>

#include "bake/Text.h"
#include "stage/RoomTable.h"

namespace tovaris::bake {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view SETTINGS_FILE = "tenant.toml";
constexpr int LAST_SAVE_SLOT = 100;
constexpr int PLATES_PER_TENANT = 10;
constexpr double USUAL_SHOT_SIZE = 520;

// Typed access to a tenant.toml; what is missing or of the wrong type is a Fault.
class Settings {
public:
    // A syntax error becomes a Fault at the line where the parser stopped, so callers have one
    // kind of error to handle.
    explicit Settings(const fs::path& file) : file_(file.string()) {
        try {
            table_ = toml::parse(readSource(file));
        } catch (const toml::parse_error& error) {
            throw Fault({file_, static_cast<int>(error.source().begin.line)},
                        std::string(error.description()));
        }
    }

    bool has(const std::string& path) const { return table_.at_path(path).node() != nullptr; }

    Place place(const std::string& path) const {
        const auto* node = table_.at_path(path).node();
        return {file_, node ? static_cast<int>(node->source().begin.line) : 1};
    }

    // The expectation completes a sentence, as in "slot must be from 1 to 100".
    void require(bool condition, const std::string& path, std::string_view expectation) const {
        if (!condition) throw Fault(place(path), fmt::format("{} must be {}", path, expectation));
    }

    template <class T>
    T get(const std::string& path) const {
        if (!has(path)) throw Fault(place(path), path + " is missing");
        // The value is empty if the type does not fit. A whole number in the file is accepted
        // where a double is asked for, but 1.5 is not accepted for an int.
        const auto value = table_.at_path(path).value<T>();
        require(value.has_value(), path, std::is_arithmetic_v<T> ? "a number" : "a text");
        return *value;
    }

    // Trims the text before testing it, so one of blanks alone counts as empty. Line breaks inside
    // are allowed here.
    Wording lines(const std::string& path) const {
        Wording wording{std::string(trimmed(get<std::string>(path))), place(path)};
        require(!wording.text.empty(), path, "a text that is not empty");
        return wording;
    }

    // A text that goes into a cell of a table.
    Wording cell(const std::string& path) const {
        auto wording = lines(path);
        // Tabs and line breaks separate the cells and rows of the tables, so one inside a text
        // would shift what follows it.
        require(wording.text.find_first_of("\t\r\n") == std::string::npos, path, "one line without tabs");
        return wording;
    }

    std::vector<std::string> keys(const std::string& path) const {
        std::vector<std::string> found;
        // Yields an empty list if the path is missing or is not a table.
        if (const auto* table = table_.at_path(path).as_table())
            for (const auto& [key, value] : *table) found.emplace_back(key.str());
        return found;
    }

private:
    std::string file_;
    toml::table table_;
};

// The slot's range has to be settled here, since readPlates derives the plate numbers from it.
void readRow(const Settings& settings, Tenant& tenant) {
    tenant.flat = settings.get<int>("flat");
    tenant.slot = settings.get<int>("slot");
    tenant.name = settings.cell("name");
    tenant.color = settings.cell("color").text;
    tenant.leadingActor = settings.get<int>("leadingActor");
    tenant.afterSound = settings.cell("afterSound").text;
    settings.require(tenant.slot >= 1 && tenant.slot <= LAST_SAVE_SLOT, "slot", "from 1 to 100");
    settings.require(split(tenant.name.text, ',').size() <= 2, "name", "one name or \"before,after\"");
    // rfind finds the last '#', so a result of 0 means that it is both the first character and the
    // only one. Six hex digits are then left.
    settings.require(tenant.color.size() == 7 && tenant.color.rfind('#') == 0 &&
                         tenant.color.find_first_not_of("#0123456789abcdefABCDEF") == std::string::npos,
                     "color", "like \"#ff50a7\"");
    settings.require(tenant.afterSound == "BGM_AFTER" || tenant.afterSound == "BGM_AFTER_TERROR",
                     "afterSound", "BGM_AFTER or BGM_AFTER_TERROR");
}

void readPlates(const Settings& settings, Tenant& tenant, Faults& faults) {
    // Each slot owns ten numbers: slot 12 has the plates 120 to 129.
    const int first = tenant.slot * PLATES_PER_TENANT;
    const int last = first + PLATES_PER_TENANT - 1;
    for (const auto& key : settings.keys("plates")) {
        faults.attempt([&] {
            // A key that is not a number becomes 0, which is below the range of even slot 1 and so
            // is refused.
            const double number = toNumber(key).value_or(0);
            settings.require(number >= first && number <= last, "plates." + key,
                             fmt::format("numbered from {} to {}", first, last));
            tenant.plates[static_cast<int>(number)] = settings.cell("plates." + key);
        });
    }
    // Runs after the loop, so a leading actor whose own plate was refused above fails here as
    // well.
    settings.require(tenant.plates.contains(tenant.leadingActor), "leadingActor", "one of the plates");
}

Shot readShot(const Settings& settings, const std::string& path) {
    // Reported at the pictures table, as the missing shot has no line to point at.
    if (!settings.has(path)) throw Fault(settings.place("pictures"), path + " is missing");
    Shot shot{settings.get<int>(path + ".portrait"),
              {settings.get<double>(path + ".face[0]"), settings.get<double>(path + ".face[1]")},
              settings.has(path + ".size") ? settings.get<double>(path + ".size") : USUAL_SHOT_SIZE,
              settings.place(path)};
    // The face has no default and must give two numbers; only the size may be left out.
    settings.require(shot.size >= 100 && shot.size <= 640, path + ".size", "from 100 to 640");
    return shot;
}

// Each part has its own attempt, so a bad hint does not hide a missing card. Faulty hints are left
// out, and the list may then be shorter than three.
void readStory(const Settings& settings, Tenant& tenant, Faults& faults) {
    for (int hint = 0; hint < RoomSpec::QUESTION_CHAPTERS; ++hint) {
        faults.attempt([&] {
            const auto path = fmt::format("hints[{}]", hint);
            settings.require(settings.has(path), "hints", "a list of three texts");
            tenant.hints.push_back(settings.cell(path));
        });
    }
    faults.attempt([&] { tenant.card = settings.lines("card"); });
    faults.attempt([&] { tenant.normalShot = readShot(settings, "pictures.normal"); });
    // The after picture also serves for the card, unless pictures.card gives another. If that one
    // is faulty, the after picture stays.
    faults.attempt([&] { tenant.cardShot = tenant.afterShot = readShot(settings, "pictures.after"); });
    if (settings.has("pictures.card"))
        faults.attempt([&] { tenant.cardShot = readShot(settings, "pictures.card"); });
    // Needs the plates to be read already, because the speakers are matched against them.
    faults.attempt([&] { tenant.talk = readTalk(tenant, faults); });
}

// Names that begin with a dot do not count, so a hidden file beside tenant.toml does not make a
// tenant drawn.
bool holdsMoreThanSettings(const fs::path& folder) {
    return std::ranges::any_of(fs::directory_iterator(folder), [](const fs::directory_entry& entry) {
        const auto name = entry.path().filename().string();
        return name != SETTINGS_FILE && !name.starts_with('.');
    });
}

// The folder's name is the tag, and the game must know a first room for it. An unwanted tenant
// still has its settings read, so its flat and slot take part in the search for shared numbers.
Tenant readTenant(const fs::path& folder, bool wanted, Faults& faults) {
    Tenant tenant{.folder = folder, .tag = folder.filename().string()};
    const Settings settings(folder / SETTINGS_FILE);
    if (!findRoom(tenant.tag, 1)) throw Fault(settings.place(""), "the game has no rooms for " + tenant.tag);
    readRow(settings, tenant);
    // Caught here, so that a tenant with a bad plate is kept and its story is still read.
    faults.attempt([&] { readPlates(settings, tenant, faults); });
    tenant.drawn = wanted && holdsMoreThanSettings(folder);
    if (tenant.drawn) readStory(settings, tenant, faults);
    return tenant;
}

void refuseSharedNumbers(const std::vector<Tenant>& tenants, Faults& faults) {
    for (const auto& one : tenants)
        for (const auto& other : tenants)
            if (one.tag < other.tag && (one.flat == other.flat || one.slot == other.slot))
                faults.add({(other.folder / SETTINGS_FILE).string()}, one.tag + " has the same flat or slot");
}

}  // namespace

// An empty list of names means that each tenant is wanted. A name without a folder is a fault, but
// if the main folder itself is missing the result is just empty.
std::vector<Tenant> readTenants(const fs::path& folder, const std::vector<std::string>& only,
                                Faults& faults) {
    for (const auto& tag : only)
        if (!fs::is_directory(folder / tag)) faults.add({(folder / tag).string()}, "there is no such tenant");
    std::vector<Tenant> tenants;
    if (!fs::is_directory(folder)) return tenants;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const bool wanted = only.empty() || std::ranges::count(only, entry.path().filename().string()) > 0;
        if (entry.is_directory())
            faults.attempt([&] { tenants.push_back(readTenant(entry.path(), wanted, faults)); });
    }
    // The order in which a directory is listed is not specified, so sorting is what gives the same
    // list on each machine.
    std::ranges::sort(tenants, {}, &Tenant::flat);
    refuseSharedNumbers(tenants, faults);
    return tenants;
}

}  // namespace tovaris::bake
