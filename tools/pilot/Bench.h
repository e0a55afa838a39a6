#pragma once

#include <ostream>

#include "pilot/GameDriver.h"

namespace tovaris {

// Plays so many flats (all for 0), drawing every frame, plays them again, and prints the times and the
// memory.
void bench(GameDriver& game, int rooms, std::ostream& out);

}  // namespace tovaris
