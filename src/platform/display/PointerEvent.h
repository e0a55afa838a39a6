#pragma once

#include "platform/Geometry.h"
#include "platform/display/Ref.h"

namespace tovaris {

class DisplayObject;

// press, release, click and move bubble from the target up to the stage. rollOver and rollOut go to each
// object that the pointer enters or leaves, counting its descendants as part of it. leave goes to the stage.
enum class PointerEventType { press, release, click, move, rollOver, rollOut, leave };

struct PointerEvent {
    PointerEventType type = PointerEventType::press;
    Ref<DisplayObject> target;  // the innermost object that took the touch
    Point local;                // in the target's coordinates
    Point stage;
};

}  // namespace tovaris
