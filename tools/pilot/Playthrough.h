#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "pilot/ChapterPlayer.h"

namespace tovaris {

// A new player's road from the title through the flats to the picture book, by pointer events alone. In the
// first flat it also opens every dialog and gets itself thrown out once.
class Playthrough {
public:
    // With a folder, it saves a picture of each screen and dialog there.
    explicit Playthrough(GameDriver& driver, std::filesystem::path shotsFolder = {});
    ~Playthrough();

    // Plays so many flats, or all for 0. Throws, saying where, if it gets stuck.
    void run(int rooms);
    // Plays flats again that are already cleared.
    void replay(int rooms);

    int chaptersPlayed() const { return chapters; }
    const std::string& whereabouts() const { return where; }

private:
    void passTitleAndOpening();
    void playFlat(int stageNo);
    void tourFirstQuestion();
    void tourResult();
    void enterFromSelect(int stageNo);
    void awaitSelect();
    void turnToFloor(int page);
    void readPictureBook(int rooms);
    void checkProgressAfterRestart(int rooms);
    void watchVideo(std::string_view button, const std::string& shot);
    // Opens a dialog by its button (none if it is open), looks at it and closes it.
    void visit(const std::string& name, std::string_view opener, std::string_view closer);
    void shoot(const std::string& name);

    GameDriver& game;
    ChapterPlayer player;
    std::filesystem::path shots;
    std::set<std::string> seen;
    std::string where = "the title";
    int chapters = 0;
};

}  // namespace tovaris
