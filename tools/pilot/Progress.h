#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovaris {

class Main;
class ValueMap;

// The whole of what a save holds for the player: the step of every chapter and the hints of every question,
// the rooms in stock, the opening seen, the sound switches, and the tutorial and review flags.
class Progress {
public:
    // What the running game holds.
    static Progress of(Main& game);
    // What a database file of the game's store holds, read as the game reads it at its start.
    static Progress savedIn(Main& game, const std::filesystem::path& file);

    bool operator==(const Progress&) const = default;
    // What no kill may take away: what was on disk, and of the running game's unlocked and cleared chapters,
    // opened rooms and unlocked hints. Only the step of a door or chapter that was merely entered may fall
    // back.
    Progress earned() const;
    // Only the steps and hints: the running game may hold its flags and stock for the next save.
    Progress stepsAndHints() const;
    // A reward that the game has decided but may not show yet.
    void owe(int stageNo, int chapter, bool hint, int value);

    // Throws, naming what was lost, where this has less than `before`: a step, hint or flag lower, a sound
    // switch or the stock other than it was.
    void checkHolds(const Progress& before, const std::string& when) const;
    // The same while the game runs, in which the player may switch the sound and earn rooms.
    void checkGrows(const Progress& before, const std::string& when) const;

private:
    struct Item {
        int stageNo;
        int chapter;
        bool hint;
        int value;
        bool operator==(const Item&) const = default;
    };
    struct Setting {
        std::string_view key;
        bool onlyRises;  // a sound switch may go either way
        int value;
        bool operator==(const Setting&) const = default;
    };

    void readSettings(const ValueMap& data);
    void checkItems(const Progress& before, const std::string& when) const;
    void check(const Progress& before, const std::string& when, bool running) const;

    std::vector<Item> items_;
    std::vector<Setting> settings_;
    std::optional<std::string> stock_;
};

}  // namespace tovaris
