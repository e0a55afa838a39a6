#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace tovaris {

// A filled rectangle. It takes touches however transparent it is.
class Shape : public DisplayObject {
public:
    Shape(const Rect& area, std::uint32_t rgb, double opacity = 1) : rect(area), color(rgb) {
        alpha = opacity;
    }

    Rect rect;
    std::uint32_t color;  // 0xRRGGBB

    Rect localBounds() const override { return rect; }
    void paint(DrawList& list, const DrawState& state) const override;
    Hit hit(Point local) override { return {rect.contains(local)}; }
};

}  // namespace tovaris
