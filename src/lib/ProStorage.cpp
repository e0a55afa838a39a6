// How progress is loaded from the store and saved to it. A save may come from anywhere, so whatever is
// missing or out of range reads as its default, and what is sound beside it is kept. What is damaged is
// reported to the store, which then writes nothing over it.
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Main.h"
#include "lib/Pro.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

constexpr const char* STEPS_KEY = "stageStatArr";
constexpr const char* HINTS_KEY = "hintKaihoArr";
constexpr const char* KNOWN_SLOTS_KEY = "initDataFlgArr";
constexpr const char* STOCK_KEY = "kaihoStageNoStock";

std::optional<int> numberUpTo(int highest, const Value& stored) {
    const double number = stored.toNumber();
    if (stored.toText().empty() || !(number >= 0 && number <= highest)) return std::nullopt;
    return stored.toInt();
}

// Leaves a cell as it is where the stored one is unusable, and then answers false.
bool readRow(const Value& stored, int highest, std::span<int> row) {
    bool sound = true;
    for (std::size_t chapter = 1; chapter < row.size(); ++chapter) {
        const auto number = numberUpTo(highest, stored[chapter]);
        row[chapter] = number.value_or(row[chapter]);
        sound = sound && number;
    }
    return sound;
}

bool isEmpty(const Value& stored) {
    return stored.isList() ? stored.items().empty() : stored.toText().empty();
}

// A list of rows by save slot, each empty (a slot not seen yet) or with `width` numbers from its cell 1.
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

// Holes are empty cells.
bool isNumberList(const Value& stored, int highest) {
    if (stored.isNone()) return true;
    return stored.isList() && std::ranges::all_of(stored.items(), [&](const Value& cell) {
               return isEmpty(cell) || numberUpTo(highest, cell);
           });
}

Value storedForm(std::span<const int> row) {
    Value::Array cells(row.begin(), row.end());
    cells[0] = "";
    return cells;
}

}  // namespace

ValueMap& Pro::data() {
    return main->so->data;
}

void Pro::createPlayData() {
    struct Setting {
        const char* key;
        int& field;
        int initial;
        int highest;
    };
    const Setting settings[] = {
        {"soundBgmFlg", soundBgmFlg, 1, 1},
        {"soundSeFlg", soundSeFlg, 1, 1},
        {"opFlg", opFlg, 0, 1},
        {"tutorialFlg", tutorialFlg, 0, 1},
        {"reviewFlg", reviewFlg, 0, 1},
        {"firstIncorrectFlg", firstIncorrectFlg, 0, 1},
        {"lastStageNo", lastStageNo, 0, Tables::SAVE_SLOT_MAX},
        {"lastStatNo", lastStatNo, 0, Tables::STAT_AFTER},
    };
    bool sound = isSavedProgressSound();
    for (const auto& [key, field, initial, highest] : settings) {
        const auto stored = numberUpTo(highest, data()[key]);
        field = stored.value_or(initial);
        sound = sound && (stored || data()[key].isNone());
    }
    // Defaults in memory let the game go on, but must never be saved over what could not be read.
    if (!sound) main->so->reportUnreadableSave();
    if (data()["ini"].toInt() == 0) {
        data().set("ini", 1);
        for (const auto& setting : settings) data().set(setting.key, setting.field);
        for (const char* list : {STEPS_KEY, HINTS_KEY, KNOWN_SLOTS_KEY, STOCK_KEY}) {
            if (!data()[list].isList()) data().set(list, Value::Array());
        }
        main->so->flush();
    }
    applySoundSwitches();
}

// Whether the rows hold only what a save of this game holds.
bool Pro::isSavedProgressSound() {
    const Value& known = data()[KNOWN_SLOTS_KEY];
    if (!isNumberList(known, 1) || !isNumberList(data()[STOCK_KEY], std::numeric_limits<int>::max()) ||
        !isRowList(data()[STEPS_KEY], Tables::STAT_AFTER, Tables::STEP_CLEAR) ||
        !isRowList(data()[HINTS_KEY], Tables::HINT_MAX, 1)) {
        return false;
    }
    for (const char* flag : {"ini", "initialReleaseFlg"}) {
        if (!data()[flag].isNone() && !numberUpTo(1, data()[flag])) return false;
    }
    // A slot marked as seen has both of its rows.
    for (std::size_t slot = 0; slot < known.items().size(); ++slot) {
        if (known[slot].toInt() > 0 && (isEmpty(data()[STEPS_KEY][slot]) || isEmpty(data()[HINTS_KEY][slot])))
            return false;
    }
    return true;
}

void Pro::addToPlayData() {
    // Asking for the count may be what parses the table, which then calls this.
    STAGE_MAX = stageCount();
    if (std::exchange(iniStageFlg, true) || STAGE_MAX == 0) return;
    bool damaged = false;
    std::vector<int> notEarned;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = main->_tables->getSaveKanriNo(stageNo);
        const bool known = data()[KNOWN_SLOTS_KEY][slot].toInt() > 0;
        if (!known) data().edit(KNOWN_SLOTS_KEY).edit(slot) = 1;
        if (!known && data()[STEPS_KEY][slot].items().empty()) {
            if (!createRoom(stageNo)) notEarned.push_back(stageNo);
        } else if (!loadRoom(stageNo)) {
            damaged = true;
        }
    }
    openRoomsEarnedElsewhere(notEarned);
    openFirstRoomOnce();
    // Only a clear unlocks a question, so losing the one that was open would leave nothing to play.
    if (damaged && !hasOpenQuestion()) unlockNextQuestion();
    main->so->flush();
}

bool Pro::createRoom(int stageNo) {
    const bool earned = takeFromStock(stageNo);
    if (earned) stepsOf(stageNo)[1] = Tables::STEP_KAIHO_TAIKI;
    storeRoom(stageNo);
    return earned;
}

// A room earned when none was left stands in the stock under the number after the last room. An update may
// put its new rooms elsewhere in the order; the earliest of them take what no new room took by its number.
void Pro::openRoomsEarnedElsewhere(std::span<const int> newStageNos) {
    if (newStageNos.empty()) return;
    Value::Array& stock = data().edit(STOCK_KEY).editItems();
    for (const int stageNo : newStageNos) {
        if (stock.empty()) return;
        stock.erase(stock.begin());
        stepsOf(stageNo)[1] = Tables::STEP_KAIHO_TAIKI;
        storeRoom(stageNo);
    }
}

bool Pro::loadRoom(int stageNo) {
    const int slot = main->_tables->getSaveKanriNo(stageNo);
    // The default of the very first question is open.
    if (stageNo == 1) stepsOf(stageNo)[1] = Tables::STEP_TAIKI;
    readRow(data()[HINTS_KEY][slot], 1, hintsOf(stageNo));
    return readRow(data()[STEPS_KEY][slot], Tables::STEP_CLEAR, stepsOf(stageNo));
}

void Pro::storeRoom(int stageNo) {
    const int slot = main->_tables->getSaveKanriNo(stageNo);
    data().edit(STEPS_KEY).edit(slot) = storedForm(stepsOf(stageNo));
    data().edit(HINTS_KEY).edit(slot) = storedForm(hintsOf(stageNo));
}

bool Pro::takeFromStock(int stageNo) {
    Value::Array& stock = data().edit(STOCK_KEY).editItems();
    const auto earned = std::ranges::find(stock, stageNo, &Value::toInt);
    if (earned == stock.end()) return false;
    stock.erase(earned);
    return true;
}

void Pro::openFirstRoomOnce() {
    if (data()["initialReleaseFlg"].toInt() != 0) return;
    data().set("initialReleaseFlg", 1);
    int& first = stepsOf(1)[1];
    first = std::max(first, Tables::STEP_TAIKI);
    storeRoom(1);
}

bool Pro::hasOpenQuestion() {
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        // A question behind a locked one cannot be reached.
        for (const int step : std::span(stepsOf(stageNo)).subspan(1, Tables::STAT_MAX)) {
            if (step == Tables::STEP_MIKAIHO) break;
            if (step < Tables::STEP_CLEAR_TAIKI) return true;
        }
    }
    return false;
}

void Pro::_loop() {
    if (!soFlushFlg) return;
    savePlayData();
    main->so->flush();
    soFlushFlg = false;
}

void Pro::savePlayData() {
    for (int stageNo = 1; stageNo <= stageCount(); ++stageNo) storeRoom(stageNo);
    data().set("reviewFlg", reviewFlg);
    data().set("firstIncorrectFlg", firstIncorrectFlg);
    data().set("tutorialFlg", tutorialFlg);
}

void Pro::setOpFlg() {
    opFlg = 1;
    data().set("opFlg", opFlg);
    main->so->flush();
}

void Pro::saveSoundSwitches() {
    data().set("soundBgmFlg", soundBgmFlg);
    data().set("soundSeFlg", soundSeFlg);
    main->so->flush();
}

}  // namespace tovaris
