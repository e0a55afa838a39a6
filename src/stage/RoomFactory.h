#pragma once

#include <string_view>

#include "platform/display/Ref.h"

namespace tovaris {

class STAGE_BASE;

/// The room "stage.STAGE_<tag>_<chapter>"; none if the room table or the art library lacks it.
Ref<STAGE_BASE> createRoom(std::string_view tag, int chapter);

/// Whether the room of this lookup name has a class of its own; the others are the base with their table row.
bool hasRoomClass(std::string_view symbol);

}  // namespace tovaris
