#pragma once

#include <cstdint>
#include <string>

#include "platform/RuntimeOptions.h"

namespace tovaris {

// Mistreats the game at random for at least so many frames, from saves at any stage of progress and with the
// server up, slow and down, killing it at times while it is in the background. Throws if the player cannot go
// on, or if anything of the save goes back, a video's decided reward among it. Returns a line about the run,
// which is the same whenever the seed and the device are.
//
// With `garble`, it also damages the server's answers (the ad pages among them), the ad extension's notices
// and, before some kills, the save. A life whose save was damaged may lose progress; the others may not. At
// the store's error panel it presses the button, and a restore reported as done must open on the restart.
std::string monkey(const RuntimeOptions& options, std::int64_t frames, bool garble = false);

}  // namespace tovaris
