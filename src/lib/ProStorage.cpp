// Creating, merging and saving play progress. A save may come from anywhere, so whatever is missing or out of
// range reads as its default, and what is sound beside it is kept. A damaged save has been refused by the
// store before any of this runs (ProSaveCheck.cpp), and the store then writes nothing over it.
#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/ProRows.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

using namespace proRows;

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

Value storedForm(std::span<const int> row) {
    Value::Array cells(row.begin(), row.end());
    cells[0] = "";
    return cells;
}

}  // namespace

ValueMap& Pro::data() {
    return main->so->data;
}

std::array<Pro::Flag, FLAG_RULES.size()> Pro::flags() {
    return {{
        {FLAG_RULES[0], soundBgmFlg},
        {FLAG_RULES[1], soundSeFlg},
        {FLAG_RULES[2], opFlg},
        {FLAG_RULES[3], tutorialFlg},
        {FLAG_RULES[4], reviewFlg},
        {FLAG_RULES[5], firstIncorrectFlg},
        {FLAG_RULES[6], lastStageNo},
        {FLAG_RULES[7], lastStatNo},
    }};
}

int Pro::storedFlag(const FlagRule& flag) {
    return numberUpTo(flag.highest, data()[flag.key]).value_or(flag.initial);
}

// Creating

void Pro::createPlayData() {
    storeFirstRunDefaults();
    loadFlags();
    applySoundSwitches();
}

// Flags that can be read are kept, should `ini` alone be lost.
void Pro::storeFirstRunDefaults() {
    if (data()["ini"].toInt() != 0) return;
    data().set("ini", 1);
    for (const Flag& flag : flags()) data().set(flag.rule.key, storedFlag(flag.rule));
    for (const char* list : {STEPS_KEY, HINTS_KEY, KNOWN_SLOTS_KEY, STOCK_KEY}) {
        if (!data()[list].isList()) data().set(list, Value::Array());
    }
    main->so->flush();
}

void Pro::loadFlags() {
    for (const Flag& flag : flags()) flag.field = storedFlag(flag.rule);
}

// Merging the rooms of the stage table

void Pro::addToPlayData() {
    // Asking for the count may be what parses the table, which then calls this.
    STAGE_MAX = stageCount();
    if (std::exchange(iniStageFlg, true) || STAGE_MAX == 0) return;
    addNewRooms();
    openFirstRoomOnce();
    main->so->flush();
    if (!loadRooms()) repairDamagedSave();
}

// Rooms seen in an earlier run keep their rows.
void Pro::addNewRooms() {
    std::vector<int> unearned;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        if (!takeNewSlot(stageNo)) continue;
        const bool earned = takeFromStock(stageNo);
        storeNewRoom(stageNo, earned);
        if (!earned) unearned.push_back(stageNo);
    }
    openRoomsEarnedElsewhere(unearned);
}

// Marks the room's slot as seen, and answers whether the room is new. A slot with rows but no mark keeps
// them.
bool Pro::takeNewSlot(int stageNo) {
    const int slot = slotOf(stageNo);
    if (data()[KNOWN_SLOTS_KEY][slot].toInt() > 0) return false;
    data().edit(KNOWN_SLOTS_KEY).edit(slot) = 1;
    return data()[STEPS_KEY][slot].items().empty();
}

bool Pro::takeFromStock(int stageNo) {
    Value::Array& stock = data().edit(STOCK_KEY).editItems();
    const auto earned = std::ranges::find(stock, stageNo, &Value::toInt);
    if (earned == stock.end()) return false;
    stock.erase(earned);
    return true;
}

// Its door plays the release on the room select, if it was earned; otherwise all is locked.
void Pro::storeNewRoom(int stageNo, bool earned) {
    Steps steps{};
    steps[1] = earned ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO;
    storeRows(stageNo, steps, Hints{});
}

// A room earned when none was left stands in the stock under the number after the last room. An update may
// put its new rooms elsewhere in the order; the earliest of them take what no new room took by its number.
void Pro::openRoomsEarnedElsewhere(std::span<const int> unearned) {
    if (unearned.empty()) return;
    Value::Array& stock = data().edit(STOCK_KEY).editItems();
    for (const int stageNo : unearned) {
        if (stock.empty()) return;
        stock.erase(stock.begin());
        storeNewRoom(stageNo, true);
    }
}

// Once ever, the first room is open from the start, without a release. A step further on is kept.
void Pro::openFirstRoomOnce() {
    if (data()["initialReleaseFlg"].toInt() != 0) return;
    data().set("initialReleaseFlg", 1);
    Value& first = data().edit(STEPS_KEY).edit(slotOf(1)).edit(1);
    first = std::max(first.toInt(), Tables::STEP_TAIKI);
}

// False if a row held what could not be used.
bool Pro::loadRooms() {
    bool sound = true;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) sound = loadRoom(stageNo) && sound;
    return sound;
}

bool Pro::loadRoom(int stageNo) {
    const int slot = slotOf(stageNo);
    // The default of the very first question is open.
    if (stageNo == 1) stepsOf(stageNo)[1] = Tables::STEP_TAIKI;
    readRow(data()[HINTS_KEY][slot], 1, hintsOf(stageNo));
    return readRow(data()[STEPS_KEY][slot], Tables::STEP_CLEAR, stepsOf(stageNo));
}

// Defaults stand where the save was damaged. Only a clear unlocks a question, so losing the one that was open
// would leave nothing to play.
void Pro::repairDamagedSave() {
    if (!hasOpenQuestion()) unlockNextQuestion();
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

// Saving

void Pro::_loop() {
    if (!soFlushFlg) return;
    savePlayData();
    main->so->flush();
    soFlushFlg = false;
}

void Pro::savePlayData() {
    for (int stageNo = 1; stageNo <= stageCount(); ++stageNo)
        storeRows(stageNo, stepsOf(stageNo), hintsOf(stageNo));
    data().set("reviewFlg", reviewFlg);
    data().set("firstIncorrectFlg", firstIncorrectFlg);
    data().set("tutorialFlg", tutorialFlg);
}

void Pro::storeRows(int stageNo, const Steps& steps, const Hints& hints) {
    const int slot = slotOf(stageNo);
    data().edit(STEPS_KEY).edit(slot) = storedForm(steps);
    data().edit(HINTS_KEY).edit(slot) = storedForm(hints);
}

// What is saved at once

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
