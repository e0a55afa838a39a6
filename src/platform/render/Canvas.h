#pragma once

#include "platform/display/BitmapData.h"
#include "platform/render/DrawList.h"

namespace tovaris {

// Blends what an item shows within `area` (whole pixels, inside the target) over the target.
void drawItem(BitmapData& target, const DrawItem& item, const Rect& area);

}  // namespace tovaris
