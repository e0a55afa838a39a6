#pragma once

#include "bake/svg/Element.h"
#include "platform/art/Symbol.h"

namespace tovaris::bake {

// From a rect with data-text.
FieldArt readField(Element rect);

}  // namespace tovaris::bake
