#pragma once

#include <array>
#include <cstdint>

#include "platform/Geometry.h"

namespace tovaris {

class BitmapData;

// A rectangle with round corners.
struct RoundBox {
    Rect rect;
    std::array<double, 4> radii{};  // Clockwise from the top left.

    // The share of the pixel at (x, y) that lies inside, from 0 to 1.
    double coverage(int x, int y) const;
};

// The drawing that CSS boxes need. Colours are 0xAARRGGBB, not premultiplied.
class PagePainter {
public:
    // No page or image is drawn larger than this, whatever it asks for.
    static constexpr int MAX_SIDE = 8192;

    struct Edge {
        double width = 0;
        std::uint32_t color = 0;
    };

    explicit PagePainter(BitmapData& canvas) : canvas_(canvas) {}

    void fill(const RoundBox& box, std::uint32_t color);
    // The edges go clockwise from the top.
    void border(const RoundBox& box, const std::array<Edge, 4>& edges);
    // Fills the box with the image, stretched to `tile` and repeated along the axes named.
    void image(const RoundBox& box, const BitmapData& source, const Rect& tile, bool repeatX, bool repeatY);

private:
    template <class Shader>
    void shade(const RoundBox& box, Shader premultipliedColorAt);

    BitmapData& canvas_;
};

}  // namespace tovaris
