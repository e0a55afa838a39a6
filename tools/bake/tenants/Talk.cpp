/*
 * Reads talk.tsv into sections in the order of the file. A row whose first cell is a section key
 * opens a section, and each other row goes to the section opened last, with a name tag added for
 * its speaker. Faults are caught line by line, so reading goes on after a bad one, and missing
 * sections are reported at the end.
 */
#include "bake/tenants/Talk.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Text.h"
#include "bake/tenants/Tenant.h"
#include "stage/TalkTag.h"

namespace tovaris::bake {
namespace {

TalkRow parseRow(std::string_view line, const Place& place) {
    const auto cells = split(line, '\t');
    if (cells.size() != 3)
        throw Fault(place, fmt::format("expected 3 columns between tabs, not {}", cells.size()));
    const auto cell = [&](int column) {
        return std::string(trimmed(cells[column]).empty() ? EMPTY_CELL : trimmed(cells[column]));
    };
    TalkRow row{cell(0), cell(1), cell(2), place};
    // Spaces are dropped from the tags only, even inside the cell; the speaker and the speech keep
    // theirs.
    std::erase(row.tags, ' ');
    return row;
}

int plateOf(const TalkRow& row, const Tenant& tenant) {
    if (row.speaker == CARETAKER_NAME) return CARETAKER_PLATE;
    for (const auto& [number, plate] : tenant.plates)
        if (plate.text == row.speaker) return number;
    throw Fault(row.place, fmt::format("the speaker {} has no name plate in tenant.toml", row.speaker));
}

// A name tag written by hand wins, and a row without a speaker gets none. For a speaker on plate
// 12, tags of "+" become "name_12" and "char_2" becomes "name_12,char_2".
void addNameTag(TalkRow& row, const Tenant& tenant) {
    const bool named = std::ranges::count(parseTalkTags(row.tags), TalkTag::Kind::Name, &TalkTag::kind) > 0;
    if (named || row.speaker == EMPTY_CELL) return;
    row.tags = fmt::format("name_{}", plateOf(row, tenant)) + (row.tags == EMPTY_CELL ? "" : "," + row.tags);
}

bool hasSection(const Talk& talk, std::string_view key) {
    return std::ranges::any_of(talk, [&](const Section& section) { return section.kind.key == key; });
}

void addRow(Talk& talk, const TalkRow& row, const Tenant& tenant) {
    // The whole cell must equal the key, so a key with further tags beside it counts as an
    // ordinary line.
    const auto* kind = std::ranges::find(SECTION_KINDS, row.tags, &SectionKind::key);
    if (kind != std::end(SECTION_KINDS)) {
        if (hasSection(talk, kind->key)) throw Fault(row.place, "a second section " + row.tags);
        talk.push_back({*kind, row, {}});
    } else if (talk.empty()) {
        throw Fault(row.place, "a line before the first section's key row");
    } else {
        // The row is stored before its speaker is looked up, so a speaker without a plate is a
        // fault but the line stays in its section.
        addNameTag(talk.back().lines.emplace_back(row), tenant);
    }
}

}  // namespace

Talk readTalk(const Tenant& tenant, Faults& faults) {
    const auto file = tenant.folder / "talk.tsv";
    const auto text = readSource(file);
    Talk talk;
    int number = 0;
    for (const auto line : split(text, '\n')) {
        // Counts skipped lines too, so that a fault names the line as an editor shows it.
        const Place place{file.string(), ++number};
        if (trimmed(line).empty() || line.starts_with('#')) continue;
        faults.attempt([&] { addRow(talk, parseRow(line, place), tenant); });
    }
    for (const auto& kind : SECTION_KINDS)
        if (!hasSection(talk, kind.key))
            faults.add({file.string()}, fmt::format("the section {} is missing", kind.key));
    return talk;
}

}  // namespace tovaris::bake
