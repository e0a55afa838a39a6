#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/Faults.h"

namespace tovaris::bake {

struct Tenant;

// The tables cannot hold an empty cell.
constexpr std::string_view EMPTY_CELL = "+";

struct SectionKind {
    enum class Heading { None, Title, Result };

    std::string_view key;
    Heading heading;  // what the key row's speech is; a result has no lines below it
    int chapter;      // whose room it is spoken in; 0 for any question's
};

inline constexpr SectionKind SECTION_KINDS[] = {
    {"question_1", SectionKind::Heading::Title, 1}, {"question_1_result", SectionKind::Heading::Result, 1},
    {"question_2", SectionKind::Heading::Title, 2}, {"question_2_result", SectionKind::Heading::Result, 2},
    {"question_3", SectionKind::Heading::Title, 3}, {"question_3_result", SectionKind::Heading::Result, 3},
    {"stage_end", SectionKind::Heading::None, 4},   {"clear?_result", SectionKind::Heading::Result, 4},
    {"after_end", SectionKind::Heading::None, 5},   {"failure_result", SectionKind::Heading::None, 0},
};

struct TalkRow {
    std::string tags;
    std::string speaker;
    std::string speech;
    Place place;
};

struct Section {
    SectionKind kind;
    TalkRow keyRow;
    std::vector<TalkRow> lines;
};

using Talk = std::vector<Section>;

// Reads talk.tsv, giving each line the name tag of its speaker.
Talk readTalk(const Tenant& tenant, Faults& faults);

}  // namespace tovaris::bake
