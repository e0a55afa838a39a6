#pragma once

#include <array>
#include <optional>

#include "Tables.h"
#include "system/store/Value.h"

// The store's keys of play progress, and what both the loading and the check of a save ask of a value.
namespace tovaris::proRows {

// The keys of the lists, each named as it is stored.
// By save slot: the steps of chapters 1 to 5, and the hints of questions 1 to 3, each from cell 1.
inline constexpr const char* stageStatArr = "stageStatArr";
inline constexpr const char* hintKaihoArr = "hintKaihoArr";
// By save slot: 1 once the slot's rows exist.
inline constexpr const char* initDataFlgArr = "initDataFlgArr";
// The numbers of the rooms earned when none was left to open.
inline constexpr const char* kaihoStageNoStock = "kaihoStageNoStock";

// A flag kept in the store under its key, read as `initial` when it is missing or out of range.
struct FlagRule {
    const char* key;
    int initial;
    int highest;
    // Whether a value that cannot be read makes the save count as damaged. A sound switch does not: it only
    // sets how the game sounds, which one tap sets again, so it keeps its default and the game starts.
    bool checkedAtStart;
};

// In the order of Pro::flags.
inline constexpr std::array<FlagRule, 8> FLAG_RULES = {{
    {"soundBgmFlg", 1, 1, false},
    {"soundSeFlg", 1, 1, false},
    {"opFlg", 0, 1, true},
    {"tutorialFlg", 0, 1, true},
    {"reviewFlg", 0, 1, true},
    {"firstIncorrectFlg", 0, 1, true},
    {"lastStageNo", 0, Tables::SAVE_SLOT_MAX, true},
    {"lastStatNo", 0, Tables::STAT_AFTER, true},
}};

// Saved numbers come back as text, so any that reads as a whole number in range will do.
inline std::optional<int> numberUpTo(int highest, const Value& stored) {
    const double number = stored.toNumber();
    if (stored.toText().empty() || !(number >= 0 && number <= highest)) return std::nullopt;
    return stored.toInt();
}

// A hole: none, the empty text, or an empty list.
inline bool isEmpty(const Value& stored) {
    return stored.isList() ? stored.items().empty() : stored.toText().empty();
}

}  // namespace tovaris::proRows
