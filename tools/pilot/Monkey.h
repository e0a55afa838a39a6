#pragma once

#include <cstdint>
#include <string>

#include "platform/RuntimeOptions.h"

namespace tovaris {

// Mistreats the game at random for at least so many frames, from saves at any stage of progress and with the
// server up, slow and down. Throws if the player cannot go on, or if progress goes backwards. Returns a line
// about the run, which is the same whenever the seed and the device are.
//
// With `garble`, it also damages the save before each restart, the server's answers (the ad pages among them)
// and the ad extension's notices. Progress may then be lost, and the store's error panel may end the game;
// what fails is a crash, or being stuck anywhere else.
std::string monkey(const RuntimeOptions& options, std::int64_t frames, bool garble = false);

}  // namespace tovaris
