/*
 * Takes snapshots of a player's progress, either from the running game or from a save file, and
 * compares two of them to find what was lost. Both readers list steps and hints by stage, then
 * chapter, because checkItems pairs the entries of two snapshots by position. readSettings then
 * adds the flags and the stock from the same kind of value map for both. Callers can weaken a
 * snapshot with earned or stepsAndHints, or raise it with owe, before handing it as `before` to a
 * check, which throws at the first loss it meets.
 */
#include "pilot/Progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/ProRows.h"
#include "platform/sql/Connection.h"
#include "system/store/MySqlLite.h"

namespace tovaris {
namespace {

using namespace proRows;

// Rounds a step down to the nearest of three levels, testing the highest first. A step from
// STEP_KAIHO_TAIKI up to just below STEP_CLEAR_TAIKI becomes STEP_KAIHO_TAIKI, so progress inside
// a level is not counted as earned.
int earnedStep(int step) {
    if (step >= Tables::STEP_CLEAR_TAIKI) return Tables::STEP_CLEAR_TAIKI;
    return step >= Tables::STEP_KAIHO_TAIKI ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO;
}

// The save read as the game reads it at its start, or a fault of the run when the file cannot be read.
ValueMap readSave(const MySqlLite& store, const std::filesystem::path& file) try {
    return store.readFile(file);
} catch (const sql::Error& error) {
    // Only database errors are reworded here; other exceptions pass through unchanged.
    throw std::runtime_error(
        fmt::format("the save {} cannot be read: {}", file.filename().string(), error.what()));
}

}  // namespace

Progress Progress::of(Main& game) {
    Pro& pro = *game.pro;
    Progress progress;
    for (int stageNo = 1; stageNo <= game._tables->getStageNum(); ++stageNo) {
        for (int chapter = 1; chapter <= Tables::STAT_AFTER; ++chapter) {
            // The step comes first and the hint, if the chapter has one, right after it. savedIn
            // must push in the same order, or checkItems would compare unrelated entries.
            progress.items_.push_back({stageNo, chapter, false, pro.getStatStep(stageNo, chapter)});
            if (chapter <= Tables::HINT_MAX)
                progress.items_.push_back({stageNo, chapter, true, pro.getHintStat(stageNo, chapter)});
        }
    }
    // These values come from the store's data in memory, while the steps and hints above come from
    // `pro`.
    progress.readSettings(game.so->data);
    return progress;
}

Progress Progress::savedIn(Main& game, const std::filesystem::path& file) {
    // Only a MySqlLite store can read a database file, so with another kind of store the cast
    // gives null and the call throws.
    const auto* store = dynamic_cast<const MySqlLite*>(game.so.get());
    if (!store) throw std::runtime_error("the game keeps no save on disk");
    const ValueMap data = readSave(*store, file);
    Progress progress;
    for (int stageNo = 1; stageNo <= game._tables->getStageNum(); ++stageNo) {
        // The save indexes its arrays by this slot, not by the stage number. The item still
        // records stageNo, so that it matches one made by `of`.
        const int slot = game._tables->getSaveKanriNo(stageNo);
        for (int chapter = 1; chapter <= Tables::STAT_AFTER; ++chapter) {
            // The very first question is open where its cell cannot be read.
            const int initial = stageNo == 1 && chapter == 1 ? Tables::STEP_TAIKI : Tables::STEP_MIKAIHO;
            // A cell without a usable number up to STEP_CLEAR gives no value, and the chapter then
            // counts as being at its initial step.
            const auto step = numberUpTo(Tables::STEP_CLEAR, data[stageStatArr][slot][chapter]);
            progress.items_.push_back({stageNo, chapter, false, step.value_or(initial)});
            if (chapter <= Tables::HINT_MAX) {
                // A hint is either 0 or 1, and an unusable cell counts as 0, still locked.
                const auto hint = numberUpTo(1, data[hintKaihoArr][slot][chapter]);
                progress.items_.push_back({stageNo, chapter, true, hint.value_or(0)});
            }
        }
    }
    progress.readSettings(data);
    return progress;
}

void Progress::readSettings(const ValueMap& data) {
    for (const FlagRule& rule : FLAG_RULES) {
        const std::string_view key = rule.key;
        // Where the player last was is no progress.
        if (key.starts_with("last")) continue;
        // The player may switch the sound either way; the other flags are set once.
        const bool onlyRises = !key.starts_with("sound");
        // The key is a view into the rule's own text, so a snapshot relies on FLAG_RULES outliving
        // it.
        settings_.push_back({key, onlyRises, numberUpTo(rule.highest, data[key]).value_or(rule.initial)});
    }
    // The stock is kept as text: rooms 3 and 5 become "3 5 ". The order of the rooms therefore
    // counts in a comparison. A value that is not a list gives an empty text, which still counts
    // as a known stock, unlike an unset stock_.
    const Value& stock = data[kaihoStageNoStock];
    std::string rooms;
    for (const Value& room : stock.isList() ? stock.items() : Value::Array())
        rooms += fmt::format("{} ", room.toText());
    stock_ = std::move(rooms);
}

// Only steps are rounded down; hints, settings and stock stay as they were and are still checked
// in full.
Progress Progress::earned() const {
    Progress kept = *this;
    for (Item& item : kept.items_) {
        if (!item.hint) item.value = earnedStep(item.value);
    }
    return kept;
}

// With no settings and no stock_, the result makes `check` skip both, whichever side of the
// comparison it stands on.
Progress Progress::stepsAndHints() const {
    Progress kept;
    kept.items_ = items_;
    return kept;
}

// Raises the matching entry to at least `value` and never lowers it: owing a hint of 1 turns 0
// into 1 and leaves 1 alone. Without a matching entry nothing changes.
void Progress::owe(int stageNo, int chapter, bool hint, int value) {
    for (Item& item : items_) {
        if (item.stageNo == stageNo && item.chapter == chapter && item.hint == hint)
            item.value = std::max(item.value, value);
    }
}

void Progress::checkItems(const Progress& before, const std::string& when) const {
    // An update may bring more rooms, never fewer.
    for (size_t index = 0; index < before.items_.size() && index < items_.size(); ++index) {
        const Item& was = before.items_[index];
        // Gains pass; only a lower value is a loss.
        if (items_[index].value >= was.value) continue;
        throw std::runtime_error(fmt::format("stage {} chapter {} lost its {} {} {}", was.stageNo,
                                             was.chapter, was.hint ? "hint" : "step", was.value, when));
    }
}

void Progress::checkGrows(const Progress& before, const std::string& when) const {
    check(before, when, true);
}

void Progress::checkHolds(const Progress& before, const std::string& when) const {
    check(before, when, false);
}

void Progress::check(const Progress& before, const std::string& when, bool running) const {
    checkItems(before, when);
    for (const Setting& was : before.settings_) {
        // Settings are matched by key, not by position, and one that this snapshot does not hold
        // is skipped.
        const auto now = std::ranges::find(settings_, was.key, &Setting::key);
        if (now == settings_.end() ||
            (was.onlyRises ? now->value >= was.value : running || now->value == was.value))
            continue;
        // With `running` false, a rising flag may go from 0 to 1 but not from 1 to 0, and a sound
        // switch must keep its value. With `running` true, the sound switch passes with either
        // value.
        throw std::runtime_error(fmt::format("{} was {}, now {} {}", was.key, was.value, now->value, when));
    }
    // The stock is compared only when the game is not running and both snapshots have one, because
    // rooms may be earned during play.
    if (!running && before.stock_ && stock_ && *before.stock_ != *stock_)
        throw std::runtime_error(
            fmt::format("the rooms in stock were [{}], now [{}] {}", *before.stock_, *stock_, when));
}

}  // namespace tovaris
