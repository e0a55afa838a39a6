/*
 * Draws one item of a draw list into a bitmap with pixman. drawItem cuts the item's box to the
 * area asked for and hands a Painter to std::visit, which picks the overload for an image, a fill
 * or a text. Each overload wraps its pixels as pixman images, lets place set the mapping where one
 * is needed, and ends in blend. Colours are premultiplied by their alpha throughout, as pixman's
 * OVER operator expects.
 */
#include "platform/render/Canvas.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "platform/text/TextLayout.h"

namespace tovaris {
namespace {

using Image =
    std::unique_ptr<pixman_image_t, decltype([](pixman_image_t* image) { pixman_image_unref(image); })>;

// pixman counts in 16.16 fixed point; anything shrunk further than this is not worth drawing.
constexpr double MAX_SHRINK = 200;

// The image only borrows the bits, so the buffer must outlive it. pixman takes a pointer to
// mutable words even for a source that it just reads, hence the cast, and it wants a stride that
// is a multiple of four bytes, also for the one-byte coverage of a glyph.
Image wrap(pixman_format_code_t format, int width, int height, const void* bits, int stride) {
    auto* words = static_cast<std::uint32_t*>(const_cast<void*>(bits));
    return Image(pixman_image_create_bits_no_clear(format, width, height, words, stride));
}

Image wrap(const BitmapData& image) {
    return wrap(PIXMAN_a8r8g8b8, image.width(), image.height(), image.pixels().data(), image.width() * 4);
}

Image solid(std::uint32_t rgb, double alpha, const ColorTransform& color = {}) {
    const double opacity = std::clamp(alpha, 0.0, 1.0);
    const auto channel = [&](int shift, double multiplier, double offset) {
        const double value = std::clamp((rgb >> shift & 0xFF) * multiplier + offset, 0.0, 255.0);
        return static_cast<std::uint16_t>(value * 257 * opacity);
    };
    const pixman_color_t premultiplied{channel(16, color.redMultiplier, color.redOffset),
                                       channel(8, color.greenMultiplier, color.greenOffset),
                                       channel(0, color.blueMultiplier, color.blueOffset),
                                       static_cast<std::uint16_t>(0xFFFF * opacity)};
    return Image(pixman_image_create_solid_fill(&premultiplied));
}

// Works in 8-bit fixed point, with 256 standing for 1. The channels are already premultiplied, so
// an offset has to be scaled by the pixel's alpha before it is added. With alpha 128, a channel of
// 64, multiplier 1 and offset 51, the sum is (64 * 256 + 128 * 51) >> 8, which is 89.
void recolor(std::span<std::uint32_t> pixels, const ColorTransform& color) {
    const auto fixed = [](double value) { return static_cast<int>(value * 256); };
    const int multipliers[] = {fixed(color.blueMultiplier), fixed(color.greenMultiplier),
                               fixed(color.redMultiplier)};
    const int offsets[] = {fixed(color.blueOffset / 255), fixed(color.greenOffset / 255),
                           fixed(color.redOffset / 255)};
    for (std::uint32_t& pixel : pixels) {
        const int alpha = static_cast<int>(pixel >> 24);
        std::uint32_t result = pixel & 0xFF000000;
        for (int i = 0; i < 3; ++i) {
            const int value =
                (static_cast<int>(pixel >> (8 * i) & 0xFF) * multipliers[i] + alpha * offsets[i]) >> 8;
            // A premultiplied channel may not exceed its alpha, so the upper limit is alpha and
            // not 255.
            result |= static_cast<std::uint32_t>(std::min(std::max(value, 0), alpha)) << (8 * i);
        }
        pixel = result;
    }
}

// Makes the source's (0, 0) the top left corner of `area`. False if the mapping cannot be drawn.
bool place(const Image& source, Matrix matrix, const Rect& area, bool smoothing) {
    // A scale this close to 1 counts as unscaled, and the offset snaps to whole pixels. An offset
    // of 10.6 becomes 11, which stays inside the item's box because that is rounded outwards.
    if (matrix.axisAligned() && std::abs(matrix.a - 1) < 1e-4 && std::abs(matrix.d - 1) < 1e-4) {
        matrix =
            Matrix::translation(std::round(matrix.tx), std::round(matrix.ty));  // crisp, and a plain copy
        smoothing = false;
    }
    const auto inverse = matrix.inverse();
    if (!inverse) return false;
    // pixman looks up the source point for each target pixel, so it needs the inverse, counted
    // from the corner of the area. At scale 2 and offset 30 with the area starting at 30, m.a is
    // 0.5 and m.tx is 0.
    const Matrix m = *inverse * Matrix::translation(area.x, area.y);
    // The inverse grows as the picture shrinks: drawn at a tenth of its size, m.a is 10.
    if (std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)}) > MAX_SHRINK) return false;
    const auto fixed = [](double value) { return static_cast<pixman_fixed_t>(std::lround(value * 65536)); };
    const pixman_transform_t transform{{{fixed(m.a), fixed(m.c), fixed(m.tx)},
                                        {fixed(m.b), fixed(m.d), fixed(m.ty)},
                                        {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), smoothing ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr,
                            0);
    return true;
}

// `from` is the point of the source and the mask that lands on the top left corner of `area`.
void blend(const Image& target, const Image& source, const Image& mask, const Rect& area, Point from = {}) {
    const auto whole = [](double value) { return static_cast<int>(value); };
    // An empty mask passes null, which pixman takes as no mask. The casts cut off fractions, so
    // the areas must already be whole pixels.
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), target.get(), whole(from.x),
                             whole(from.y), whole(from.x), whole(from.y), whole(area.x), whole(area.y),
                             whole(area.width), whole(area.height));
}

// Lives for one drawItem call, as it refers to the caller's item and state. The area is never
// larger than the item's box.
struct Painter {
    Image target;
    const DrawItem& item;
    const DrawState& state;
    Rect area;

    // Sampling starts from the item's box, not the area, so a partial redraw gives the very same pixels.
    Point inBox() const { return {area.x - item.box.x, area.y - item.box.y}; }

    void operator()(const ImageDrawing& drawing) const {
        const Image source = wrap(*drawing.image);
        if (!place(source, state.matrix, item.box, drawing.smoothing)) return;
        const Image mask = state.alpha < 1 ? solid(0xFFFFFF, state.alpha) : nullptr;
        if (state.color == ColorTransform{}) return blend(target, source, mask, area, inBox());

        // Recolouring changes pixels, so the visible part goes to a scratch bitmap of the area's
        // size and the shared image stays untouched. The opacity waits for the last blend; applied
        // in both, it would count twice.
        BitmapData tinted(static_cast<int>(area.width), static_cast<int>(area.height));
        blend(wrap(tinted), source, nullptr, tinted.rect(), inBox());
        recolor(tinted.editPixels(), state.color);
        blend(target, wrap(tinted), mask, area);
    }

    void operator()(const FillDrawing& drawing) const {
        const Image source = solid(drawing.color, state.alpha, state.color);
        // Without a rotation or skew the area is the shape itself, so a plain fill will do.
        if (state.matrix.axisAligned()) return blend(target, source, nullptr, area);

        const Rect& rect = drawing.rect;
        // A turned rectangle is drawn through an opaque bitmap used as a mask, whose smoothed
        // sampling softens the slanted edges. The bitmap must stay alive until the blend.
        const BitmapData shape(static_cast<int>(std::ceil(rect.width)),
                               static_cast<int>(std::ceil(rect.height)), ~0U);
        const Image mask = wrap(shape);
        if (place(mask, state.matrix * Matrix::translation(rect.x, rect.y), item.box, true)) {
            blend(target, source, mask, area, inBox());
        }
    }

    void operator()(const TextDrawing& drawing) const {
        // All outlines go down before the first letter face, or the outline of one letter would
        // cover part of its neighbour.
        if (drawing.outlineWidth > 0) {
            for (const auto& letter : drawing.layout->characters) {
                drawLetter(*drawing.font, letter, drawing.outlineColor, drawing.outlineWidth);
            }
        }
        for (const auto& letter : drawing.layout->characters)
            drawLetter(*drawing.font, letter, letter.color, 0);
    }

    // Letters are rendered at the size at which they show, and stay upright.
    void drawLetter(const Font& font, const PlacedChar& letter, std::uint32_t color, double outline) const {
        const double scale = std::hypot(state.matrix.a, state.matrix.b);
        const Point pen = state.matrix.apply(Point{letter.x, letter.baseline});
        // A generous box around the pen rules out distant letters before a glyph is fetched: size
        // 20 with outline 2 at scale 1 reaches 32 pixels each way.
        const double reach = (letter.size * 1.5 + outline) * scale;
        if (area.intersected({pen.x - reach, pen.y - reach, 2 * reach, 2 * reach}).empty()) return;

        const Glyph& glyph = font.glyph(letter.character, letter.size * scale, outline * scale);
        // The pen is rounded so that the glyph's coverage lands on the pixels one to one.
        const Rect box{std::round(pen.x) + glyph.left, std::round(pen.y) + glyph.top,
                       static_cast<double>(glyph.width), static_cast<double>(glyph.height)};
        const Rect seen = box.intersected(area);
        if (seen.empty()) return;
        blend(target, solid(color, state.alpha, state.color),
              wrap(PIXMAN_a8, glyph.width, glyph.height, glyph.coverage.data(), glyph.stride), seen,
              {seen.x - box.x, seen.y - box.y});
    }
};

}  // namespace

void drawItem(BitmapData& target, const DrawItem& item, const Rect& area) {
    const Rect seen = item.box.intersected(area);
    if (seen.empty()) return;
    // wrap takes the pixels through a const reference and casts that away, so the bitmap is asked
    // for editable pixels before it is wrapped.
    target.editPixels();
    std::visit(Painter{wrap(target), item, item.state, seen}, item.drawing);
}

}  // namespace tovaris
