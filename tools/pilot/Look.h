#pragma once

#include <filesystem>
#include <string>

namespace tovaris {

class GameDriver;

/// Plays all of one tenant and writes what a player sees into a folder:
///
///   qN.png, qN-zoom.png, qN-hint.png   the search of question N and its close-ups, unmarked
///   qN.txt                             the talk and the title, so that the riddle can be tried on someone
///   answers.json                       {"1": [x, y, width, height], ...}
///   sheet.png                          searches with their answers outlined, portraits, card, talk moments
///   cast.png                           portraits, door and card again, larger
///   moments/                           the staged lines of every talk, and the results, at full size
void look(GameDriver& game, const std::string& tag, const std::filesystem::path& folder);

}  // namespace tovaris
