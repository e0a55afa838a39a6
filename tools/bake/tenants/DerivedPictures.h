#pragma once

// The library images that are made by filling a template of content/templates.

#include <vector>

#include "bake/Bakery.h"
#include "bake/tenants/Figure.h"
#include "bake/tenants/RoomDrawing.h"

namespace tovaris::bake {

// What belongs to no tenant: floor numbers, the two common name plates, the blank card.
void bakeHousePictures(Bakery& bakery, int tenantCount);

// What even a flat not yet drawn has: its plates and doors. `stage` is its place in the house, from 1.
void bakeLandingPictures(Bakery& bakery, const Tenant& tenant, int stage);

void bakeThumbnail(Bakery& bakery, const Tenant& tenant, int chapter);

// The owner pictures, the card and the share picture.
void bakeShots(Bakery& bakery, const Tenant& tenant);

}  // namespace tovaris::bake
