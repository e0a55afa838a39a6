#pragma once

#include <vector>

namespace tovaris {

class Main;

// What the player has of each room: the step of every chapter and the hints of every question.
class Progress {
public:
    static Progress of(Main& game);

    bool operator==(const Progress&) const = default;
    // What no kill may take away: unlocked and cleared chapters, opened rooms and unlocked hints. Only the
    // step of a door or chapter that was merely entered may fall back.
    Progress earned() const;
    // Throws, naming the room and chapter, where this has less than `before`.
    void checkHolds(const Progress& before, const char* when) const;

private:
    struct Item {
        int stageNo;
        int chapter;
        bool hint;
        int value;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items_;
};

}  // namespace tovaris
