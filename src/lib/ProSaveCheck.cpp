// Whether the saved progress holds only what this game writes. Anything else is damage: defaults may stand
// for it in memory, but must never be saved over it, so the store is told before anything is written.
#include <algorithm>
#include <limits>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/ProRows.h"
#include "system/store/BaseSharedObject.h"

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

}  // namespace

void Pro::reportDamagedSave() {
    if (!isSavedProgressSound()) main->so->reportUnreadableSave();
}

bool Pro::isSavedProgressSound() {
    const Value& known = data()[KNOWN_SLOTS_KEY];
    if (!isNumberList(known, 1) || !isNumberList(data()[STOCK_KEY], std::numeric_limits<int>::max()) ||
        !isRowList(data()[STEPS_KEY], Tables::STAT_AFTER, Tables::STEP_CLEAR) ||
        !isRowList(data()[HINTS_KEY], Tables::HINT_MAX, 1)) {
        return false;
    }
    for (const char* flag : {"ini", "initialReleaseFlg"}) {
        if (!isFlag(data()[flag], 1)) return false;
    }
    for (const Flag& flag : flags()) {
        if (!isFlag(data()[flag.key], flag.highest)) return false;
    }
    // A slot marked as seen has both of its rows.
    for (std::size_t slot = 0; slot < known.items().size(); ++slot) {
        if (known[slot].toInt() > 0 && (isEmpty(data()[STEPS_KEY][slot]) || isEmpty(data()[HINTS_KEY][slot])))
            return false;
    }
    return true;
}

}  // namespace tovaris
