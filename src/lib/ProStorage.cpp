// Creating, merging and saving play progress. A save may have been damaged or made by an earlier version, so
// whatever is missing or out of range reads as its default and what is sound beside it is kept. A save that
// holds what this game never writes has been refused by the store before any of this runs (ProSaveCheck.cpp),
// and the store then writes nothing over it.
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

// A flag that is missing reads as what the first run stores, not as 0: a save that lost its sound switches
// must not come up silent when the player never turned the sound off. A value out of range reads the same,
// so the switches are only ever on or off.
int Pro::storedFlag(const FlagRule& flag) {
    return numberUpTo(flag.highest, data()[flag.key]).value_or(flag.initial);
}

// Creating

void Pro::createPlayData() {
    storeFirstRunDefaults();
    loadFlags();
    applySoundSwitches();
}

// With `ini` missing this is the first run, and the defaults are stored. Flags and lists that are stored all
// the same are kept rather than overwritten with fixed defaults: `ini` alone may have been lost, and the rest
// is the player's progress.
void Pro::storeFirstRunDefaults() {
    if (data()["ini"].toInt() != 0) return;
    data().set("ini", 1);
    for (const Flag& flag : flags()) data().set(flag.rule.key, storedFlag(flag.rule));
    for (const char* list : {stageStatArr, hintKaihoArr, initDataFlgArr, kaihoStageNoStock}) {
        if (!data()[list].isList()) data().set(list, Value::Array());
    }
    main->so->flush();
}

void Pro::loadFlags() {
    for (const Flag& flag : flags()) flag.field = storedFlag(flag.rule);
}

// Merging the rooms of the stage table

void Pro::addToPlayData() {
    // The count is taken before the once-only test: when something calls this before the table is read,
    // asking for the count reads it, and the reading calls this in turn and does the work.
    STAGE_MAX = main->_tables->getStageNum();
    // A stage table that could not be read has no rooms, and the first room's opening below waits for a start
    // whose table has one instead of being spent on none.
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

// Marks the room's slot as seen, and answers whether the room is new. A slot counts as new only when its
// steps row is empty too: a mark lost to damage must not lock a room that has been played, so its rows are
// kept.
bool Pro::takeNewSlot(int stageNo) {
    const int slot = slotOf(stageNo);
    if (data()[initDataFlgArr][slot].toInt() > 0) return false;
    data().edit(initDataFlgArr).edit(slot) = 1;
    return data()[stageStatArr][slot].items().empty();
}

// Takes the first entry of the stock that holds the room's number.
bool Pro::takeFromStock(int stageNo) {
    Value::Array& stock = data().edit(kaihoStageNoStock).editItems();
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

// Beyond matching by number: a room earned when none was left stands in the stock under the number after the
// last room, but an update may put its new rooms anywhere in the order. Then no new room has that number, the
// entry would wait for ever and the player who earned a room would get none; so the earliest new rooms take
// what no new room took by its number.
void Pro::openRoomsEarnedElsewhere(std::span<const int> unearned) {
    if (unearned.empty()) return;
    Value::Array& stock = data().edit(kaihoStageNoStock).editItems();
    for (const int stageNo : unearned) {
        if (stock.empty()) return;
        stock.erase(stock.begin());
        storeNewRoom(stageNo, true);
    }
}

// Once ever, the first room is open from the start, without a release. The step is raised to open rather than
// set to it: should the flag be lost, a first question already cleared must stay cleared.
void Pro::openFirstRoomOnce() {
    if (data()["initialReleaseFlg"].toInt() != 0) return;
    data().set("initialReleaseFlg", 1);
    Value& first = data().edit(stageStatArr).edit(slotOf(1)).edit(1);
    first = std::max(first.toInt(), Tables::STEP_TAIKI);
}

// False if a room's steps held what could not be used. Only then can a defaulted save leave nothing to play.
bool Pro::loadRooms() {
    bool sound = true;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) sound = loadRoom(stageNo) && sound;
    return sound;
}

// The defaults stand where a stored value cannot be used, which happens only beneath the error panel: the
// store refused the save, and the game runs on in memory.
bool Pro::loadRoom(int stageNo) {
    const int slot = slotOf(stageNo);
    // What the first run stores for the very first question: open.
    if (stageNo == 1) stepsOf(stageNo)[1] = Tables::STEP_TAIKI;
    // Unusable hints read as locked and open no question, so they ask nothing of the repair; the save they
    // stand in has been refused already.
    readRow(data()[hintKaihoArr][slot], 1, hintsOf(stageNo));
    return readRow(data()[stageStatArr][slot], Tables::STEP_CLEAR, stepsOf(stageNo));
}

// Only a clear unlocks a question, so defaults that lost the one that was open would leave the player beneath
// the panel nothing to play; the first locked one opens instead. Nothing of it is saved.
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
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo)
        storeRows(stageNo, stepsOf(stageNo), hintsOf(stageNo));
    data().set("reviewFlg", reviewFlg);
    data().set("firstIncorrectFlg", firstIncorrectFlg);
    data().set("tutorialFlg", tutorialFlg);
}

void Pro::storeRows(int stageNo, const Steps& steps, const Hints& hints) {
    const int slot = slotOf(stageNo);
    data().edit(stageStatArr).edit(slot) = storedForm(steps);
    data().edit(hintKaihoArr).edit(slot) = storedForm(hints);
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
