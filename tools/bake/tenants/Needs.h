#pragma once

#include <string>
#include <string_view>

namespace tovaris::bake {

// For an author: what the game's five rooms of this tenant ask of the drawings and the talk.
std::string describeNeeds(std::string_view tag);

}  // namespace tovaris::bake
