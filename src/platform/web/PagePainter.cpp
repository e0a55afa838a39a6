/*
 * Paints rounded boxes, borders and tiled images onto a canvas of premultiplied pixels. Each
 * painting method hands shade() a function that gives the colour of a pixel. shade() clips to the
 * canvas, weakens the colour by the box's coverage and blends it over what is there, so later
 * calls paint over earlier ones.
 */
#include "platform/web/PagePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"

namespace tovaris {
namespace {

// Multiplies all four channels by share / 256, two at a time.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t share) {
    // Leaves eight free bits above each channel. The share may go up to 256, as 255 * 256 still
    // fits in 16 bits.
    constexpr std::uint32_t PAIR = 0x00ff00ff;
    return ((pixel & PAIR) * share >> 8 & PAIR) | ((pixel >> 8 & PAIR) * share & ~PAIR);
}

std::uint32_t faded(std::uint32_t pixel, double opacity) {
    return scaled(pixel, static_cast<std::uint32_t>(opacity * 256));
}

std::uint32_t premultiplied(std::uint32_t color) {
    // Adding 1 makes the share of an opaque colour 256, which changes nothing. Alpha starts at 255
    // and so comes out as it was: for 128, 255 * 129 / 256 gives 128.
    return scaled(color | 0xff000000, (color >> 24) + 1);
}

int wrapped(int offset, int period) {
    // The remainder of a negative number is negative in C++, so the period is added: offset -1
    // with period 10 gives 9.
    return (offset % period + period) % period;
}

}  // namespace

// Judges a pixel by its centre, so straight sides are sharp and only the corners are smoothed.
// Radii run clockwise from the top left.
double RoundBox::coverage(int x, int y) const {
    const Point pixel{x + 0.5, y + 0.5};
    if (!rect.contains(pixel)) return 0;
    const bool left = pixel.x < rect.centre().x;
    const bool top = pixel.y < rect.centre().y;
    const double radius =
        std::min({radii[top ? (left ? 0 : 1) : (left ? 3 : 2)], rect.width / 2, rect.height / 2});
    const double dx = radius - (left ? pixel.x - rect.x : rect.right() - pixel.x);
    const double dy = radius - (top ? pixel.y - rect.y : rect.bottom() - pixel.y);
    // Outside the square of the corner the pixel is full. With radius 10, pixel (2, 3) of a box at
    // the origin has its centre about 9.92 from the corner's centre and gets about 0.58.
    return dx <= 0 || dy <= 0 ? 1 : std::clamp(radius - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
}

// The shader must return premultiplied colours. With a channel above its alpha, the sum below
// could carry into the next channel.
template <class Shader>
void PagePainter::shade(const RoundBox& box, Shader premultipliedColorAt) {
    const Rect area = box.rect.intersected(canvas_.rect());
    const auto pixels = canvas_.editPixels();
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            const std::uint32_t color = premultipliedColorAt(x, y);
            if (color == 0) continue;
            const std::uint32_t source = faded(color, box.coverage(x, y));
            std::uint32_t& pixel = pixels[static_cast<size_t>(y) * canvas_.width() + x];
            // An opaque source leaves the old pixel a share of 1 / 256, which rounds to nothing.
            pixel = source + scaled(pixel, 256 - (source >> 24));
        }
    }
}

void PagePainter::fill(const RoundBox& box, std::uint32_t color) {
    if (color >> 24 != 0) shade(box, [pixel = premultiplied(color)](int, int) { return pixel; });
}

void PagePainter::border(const RoundBox& box, const std::array<Edge, 4>& edges) {
    const auto& [top, right, bottom, left] = edges;
    const Rect& outer = box.rect;
    RoundBox hole{{outer.x + left.width, outer.y + top.width, outer.width - left.width - right.width,
                   outer.height - top.width - bottom.width}};
    if (hole.rect == outer) return;
    for (size_t corner = 0; corner < 4; ++corner) {
        // Corner 0 lies between edges 0 and 3, and so on round. Radius 10 with widths 2 and 4
        // leaves 8. A negative result acts as a square corner in coverage().
        hole.radii[corner] = box.radii[corner] - std::min(edges[corner].width, edges[(corner + 3) % 4].width);
    }

    // For a pixel inside the box, a side of width 0 gives an infinite depth and so loses to the
    // sides that have a width.
    shade(box, [&](int x, int y) -> std::uint32_t {
        const double inHole = hole.coverage(x, y);
        if (inHole == 1) return 0;
        // A pixel belongs to the edge into whose width it reaches least far, which mitres the corners.
        const std::array depths = {(y + 0.5 - outer.y) / top.width, (outer.right() - x - 0.5) / right.width,
                                   (outer.bottom() - y - 0.5) / bottom.width,
                                   (x + 0.5 - outer.x) / left.width};
        return faded(premultiplied(edges[std::ranges::min_element(depths) - depths.begin()].color),
                     1 - inHole);
    });
}

void PagePainter::image(const RoundBox& box, const BitmapData& source, const Rect& tile, bool repeatX,
                        bool repeatY) {
    if (tile.empty() || tile.width > MAX_SIDE || tile.height > MAX_SIDE) return;
    // Scaled once up front, so that each pixel of the box, however often the tile repeats, is a
    // plain lookup.
    BitmapData stretched(static_cast<int>(tile.width), static_cast<int>(tile.height));
    stretched.draw(source, Matrix::scaling(tile.width / source.width(), tile.height / source.height()), true);
    shade(box, [&](int x, int y) {
        const int u = x - static_cast<int>(tile.x);
        const int v = y - static_cast<int>(tile.y);
        return stretched.pixelAt(repeatX ? wrapped(u, stretched.width()) : u,
                                 repeatY ? wrapped(v, stretched.height()) : v);
    });
}

}  // namespace tovaris
