/*
 * Adds the rectangle to the draw list as a plain colour fill.
 */
#include "platform/display/Shape.h"

#include "platform/render/DrawList.h"

namespace tovaris {

void Shape::paint(DrawList& list, const DrawState& state) const {
    list.add(FillDrawing{rect, color}, rect, state);
}

}  // namespace tovaris
