#pragma once

#include "bake/svg/Element.h"
#include "platform/art/Symbol.h"

namespace tovaris::bake {

// From data-frames and data-labels.
void readTimeline(Element element, Symbol& symbol);

// From data-motion and data-show, for a child of a timeline of `frames` frames.
void readMotion(Element element, int frames, PlacedChild& child);

}  // namespace tovaris::bake
