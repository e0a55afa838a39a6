#pragma once

#include "stage/RoomTable.h"
#include "stage/STAGE_BASE.h"

namespace tovaris {

/// A room built from its row of the room table.
class Room : public STAGE_BASE {
public:
    explicit Room(const RoomSpec& spec);

protected:
    Ref<MovieClip> secondHaikeiMC;  // hidden until a hook shows it; none in most rooms

private:
    void bindResident(ResidentMark mark);
    void bindObjectClip(const ObjectClip& object);
    Ref<MovieClip> bindScenery(std::string_view childName, bool shown);
};

}  // namespace tovaris
