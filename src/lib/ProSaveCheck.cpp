// Whether the saved progress holds only what this game writes. Anything else is damage: defaults may stand
// for it in memory, but must never be saved over it, so the store refuses such a save before anything is
// written, and a restore refuses such a backup.
#include <algorithm>
#include <limits>

#include "lib/Pro.h"
#include "lib/ProRows.h"
#include "system/store/ValueMap.h"

namespace tovaris {
namespace {

using namespace proRows;

// Rows by save slot, each a hole (a slot not seen yet) or with `width` numbers from its cell 1.
bool isRowList(const Value& stored, std::size_t width, int highest) {
    if (stored.isNone()) return true;
    if (!stored.isList()) return false;
    return std::ranges::all_of(stored.items(), [&](const Value& row) {
        if (isEmpty(row)) return true;
        for (std::size_t cell = 1; cell <= width; ++cell) {
            if (!numberUpTo(highest, row[cell])) return false;
        }
        return true;
    });
}

bool isNumberList(const Value& stored, int highest) {
    if (stored.isNone()) return true;
    return stored.isList() && std::ranges::all_of(stored.items(), [&](const Value& cell) {
               return isEmpty(cell) || numberUpTo(highest, cell);
           });
}

bool isFlag(const Value& stored, int highest) {
    return stored.isNone() || numberUpTo(highest, stored);
}

// A slot gets its two rows together and is then marked. A marked slot without them, or a slot with one row
// but not the other, has lost progress; a slot whose mark alone is lost keeps its rows (ProStorage.cpp).
bool hasBothRowsOfEachSlot(const Value& known, const Value& steps, const Value& hints) {
    const std::size_t slots = std::max({known.items().size(), steps.items().size(), hints.items().size()});
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const bool hasSteps = !isEmpty(steps[slot]);
        if (hasSteps != !isEmpty(hints[slot]) || (known[slot].toInt() > 0 && !hasSteps)) return false;
    }
    return true;
}

}  // namespace

bool Pro::isSavedProgressSound(const ValueMap& saved) {
    const Value& known = saved[initDataFlgArr];
    const Value& steps = saved[stageStatArr];
    const Value& hints = saved[hintKaihoArr];
    if (!isNumberList(known, 1) || !isNumberList(saved[kaihoStageNoStock], std::numeric_limits<int>::max()) ||
        !isRowList(steps, Tables::STAT_AFTER, Tables::STEP_CLEAR) || !isRowList(hints, Tables::HINT_MAX, 1)) {
        return false;
    }
    for (const char* flag : {"ini", "initialReleaseFlg"}) {
        if (!isFlag(saved[flag], 1)) return false;
    }
    for (const FlagRule& flag : FLAG_RULES) {
        if (flag.checkedAtStart && !isFlag(saved[flag.key], flag.highest)) return false;
    }
    return hasBothRowsOfEachSlot(known, steps, hints);
}

}  // namespace tovaris
