/*
 * Builds the game's three tab-separated tables as strings and writes each to its file. The stage
 * and hint tables have a row for each tenant; the scenario table sets the tenants side by side,
 * four columns each. The stage table keeps the order in which the tenants were passed, while the
 * other two follow the save slot.
 */
#include "bake/tenants/TableFiles.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Text.h"
#include "stage/RoomTable.h"

namespace tovaris::bake {
namespace {

std::string stageTable(const std::vector<Tenant>& tenants) {
    // The header's colours are the caretaker's.
    std::string table = "no\ttag\tname\t#8e8e8e\t#8e8e8e\tleadingActor\tafterSound\n";
    for (const auto& t : tenants)
        table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", t.slot, t.tag, t.name.text, t.color, t.color,
                             t.leadingActor, t.afterSound);
    return table;
}

// Missing hints become EMPTY_CELL, so a tenant without drawings, whose hints were not read, still
// gets a full row.
std::string hintTable(const std::vector<const Tenant*>& tenants) {
    std::string table = "no\ttag\thint1\thint2\thint3\n";
    for (const auto* tenant : tenants) {
        table += fmt::format("{}\t{}", tenant->slot, tenant->tag);
        for (int hint = 0; hint < RoomSpec::QUESTION_CHAPTERS; ++hint)
            table.append("\t").append(hint < std::ssize(tenant->hints) ? tenant->hints[hint].text
                                                                       : EMPTY_CELL);
        table += '\n';
    }
    return table;
}

// One tenant's four columns, a string for each line of the table.
std::vector<std::string> columnGroup(const Tenant& tenant) {
    // The first row carries the tenant's tag as the heading of the group. Each section then gives
    // its key row, its lines and an end row, so two lines make four rows.
    std::vector<std::string> rows{tenant.tag + "\ttag\tchar\tspeech"};
    const auto add = [&](const TalkRow& row) {
        rows.push_back(fmt::format("+\t{}\t{}\t{}", row.tags, row.speaker, row.speech));
    };
    for (const auto& section : tenant.talk) {
        add(section.keyRow);
        std::ranges::for_each(section.lines, add);
        add({"end", "+", "+"});
    }
    return rows;
}

std::string scenarioTable(const std::vector<const Tenant*>& tenants) {
    std::vector<std::vector<std::string>> groups;
    std::size_t height = 2;  // the game takes the table's width from its second line
    for (const auto* tenant : tenants)
        height = std::max(height, groups.emplace_back(columnGroup(*tenant)).size());
    // Shorter groups are filled up, or the columns of the tenants after them would slide to the
    // left.
    for (auto& group : groups) group.resize(height, "+\t+\t+\t+");

    std::string table;
    // The address tells the last group, which ends the line. With two tenants each line has eight
    // cells; with none the table is empty.
    for (std::size_t row = 0; row < height; ++row)
        for (const auto& group : groups) table += group[row] + (&group == &groups.back() ? '\n' : '\t');
    return table;
}

}  // namespace

void writeTables(const std::vector<Tenant>& tenants, const std::filesystem::path& folder) {
    // Sorts pointers, so the caller's order stays as it is for the stage table.
    std::vector<const Tenant*> bySlot;
    bySlot.reserve(tenants.size());
    for (const auto& tenant : tenants) bySlot.push_back(&tenant);
    std::ranges::sort(bySlot, {}, &Tenant::slot);
    writeOutput(folder / "stageData.txt", stageTable(tenants));
    writeOutput(folder / "scenarioData.txt", scenarioTable(bySlot));
    writeOutput(folder / "hintData.txt", hintTable(bySlot));
}

}  // namespace tovaris::bake
