/*
 * Draws layer markup into the pixels of a Raster with librsvg and cairo. parse() wraps the markup
 * in an `svg` whose viewBox is the area wanted. renderArea() draws a given area; renderPainted()
 * measures the shapes, has renderArea() draw them with a margin, and crops the result to what was
 * painted. Errors from librsvg leave as RenderError.
 */
#include "bake/svg/Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tovaris::bake {
namespace {

constexpr Rect WORLD{-4096, -4096, 8192, 8192};
// Filters paint beyond the geometry, and need to see what lies just outside the area that is kept.
constexpr double MARGIN = 16;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

[[noreturn]] void fail(GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string reason = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw RenderError(reason);
}

// librsvg sizes the surfaces of filters by the viewport, so the area must be the viewBox, not a translation.
Handle parse(const std::string& markup, const Rect& area) {
    // `none` stretches the viewBox over the whole viewport; otherwise a size that blank() had to
    // round would shrink and shift the picture to keep its proportions.
    const auto document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xml:lang="ja" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        area.x, area.y, area.width, area.height, markup);
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) fail(error);
    return handle;
}

// The surface draws straight into the raster's pixels without owning them, so the raster has to
// outlive it and its vector must not be resized meanwhile.
Surface surfaceOver(Raster& raster) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, raster.width, raster.height,
                                                raster.width * 4),
            cairo_surface_destroy};
}

// The bounds of the shapes and their strokes, ignoring filters and clip paths.
Rect measure(const std::string& markup) {
    // A viewBox and a viewport of the same size make the geometry come back in the drawing's own
    // units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(parse(markup, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink,
                                            &logical, &error))
        fail(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// Of the pixels inside `window`.
Rect paintedBounds(const Raster& raster, const Rect& window) {
    const Rect inside = raster.bounds().intersected(window);
    Rect painted;
    for (int y = static_cast<int>(inside.y); y < inside.bottom(); ++y) {
        // `left` and `right` count in the drawing's units: with raster.x at -16, the pixel at
        // index 20 is column 4. A pixel of 0 is fully transparent, and a row of nothing else adds
        // nothing.
        const auto* row = raster.pixels.data() + (y - raster.y) * raster.width;
        int left = static_cast<int>(inside.x);
        int right = static_cast<int>(inside.right());
        while (left < right && row[left - raster.x] == 0) ++left;
        while (left < right && row[right - 1 - raster.x] == 0) --right;
        if (left < right) painted = painted.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    return painted;
}

Raster blank(const Rect& area, double zoom = 1) {
    // The position stays in units while the size counts pixels: 30 by 20 units at zoom 2 give 60
    // by 40 pixels.
    Raster raster{static_cast<int>(area.x), static_cast<int>(area.y),
                  static_cast<int>(std::lround(area.width * zoom)),
                  static_cast<int>(std::lround(area.height * zoom))};
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height);
    return raster;
}

Raster cropped(const Raster& raster, const Rect& area) {
    Raster part = blank(area);
    for (int row = 0; row < part.height; ++row)
        std::copy_n(raster.pixels.begin() + (part.y - raster.y + row) * raster.width + part.x - raster.x,
                    part.width, part.pixels.begin() + row * part.width);
    return part;
}

}  // namespace

Rect wholeUnits(const Rect& rect) {
    // A rectangle from 1.5 to 3.5 becomes one from 1 to 4, with a width of 3.
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Raster renderArea(const std::string& markup, const Rect& area, double zoom) {
    if (area.empty() || zoom <= 0) throw RenderError("the area to draw is empty");
    Raster raster = blank(area, zoom);
    const auto surface = surfaceOver(raster);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * raster.width, 1.0 * raster.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parse(markup, area).get(), context.get(), &viewport, &error))
        fail(error);
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly from here
    // on.
    cairo_surface_flush(surface.get());
    return raster;
}

Raster renderPainted(const std::string& markup, const std::optional<Rect>& window) {
    const Rect kept = wholeUnits(window.value_or(WORLD));
    const Rect shapes = wholeUnits(measure(markup));
    // Paint in the outermost ring of `reach` may have been cut off there, so the margin grows
    // until the ring is clear. Shapes from 0 to 100 give a reach from -16 to 116; a blur that
    // fills column 115 fails the test, and the next reach is from -64 to 164. This ends at the
    // latest when `kept` lies wholly inside the ring, since paint outside `kept` is not counted.
    for (double margin = MARGIN;; margin *= 4) {
        const Rect reach = grown(shapes, margin);
        const Rect area = reach.intersected(grown(kept, MARGIN));
        if (shapes.empty() || area.empty()) return {};
        const Raster raster = renderArea(markup, area);
        const Rect painted = paintedBounds(raster, kept);
        const bool cutOff = painted.intersected(grown(reach, -1)) != painted;
        if (!cutOff) return cropped(raster, painted);
    }
}

// The raster is a copy because the surface needs writable pixels.
void writePng(Raster raster, const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(surfaceOver(raster).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tovaris::bake
