#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tovaris::bake {

// Premultiplied ARGB32 pixels, and where they lie in their drawing.
struct Raster {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Rect bounds() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
};

struct RenderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The smallest rectangle of whole units around `rect`.
Rect wholeUnits(const Rect& rect);

// Renders exactly this area of the markup of a layer, at `zoom` pixels a unit.
Raster renderArea(const std::string& markup, const Rect& area, double zoom = 1);

// Renders what the markup paints, within `window` if there is one, cropped to the painted pixels.
Raster renderPainted(const std::string& markup, const std::optional<Rect>& window);

void writePng(Raster raster, const std::filesystem::path& file);

}  // namespace tovaris::bake
