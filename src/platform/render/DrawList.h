#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/Geometry.h"

namespace tovaris {

class BitmapData;
class Font;
struct TextLayout;

// What an object's ancestors have made of the way it is drawn.
struct DrawState {
    Matrix matrix;  // to the pixels of the target
    Rect clip;      // in pixels of the target
    double alpha = 1;
    ColorTransform color;

    // Also cut to a rectangle in the object's own coordinates.
    DrawState clippedTo(const Rect& local) const {
        return {matrix, clip.intersected(matrix.apply(local)), alpha, color};
    }

    bool operator==(const DrawState&) const = default;
};

struct ImageDrawing {
    const BitmapData* image;  // valid only until the display tree next changes
    std::uint64_t stamp;
    bool smoothing = true;

    bool operator==(const ImageDrawing&) const = default;
};

struct FillDrawing {
    Rect rect;
    std::uint32_t color;

    bool operator==(const FillDrawing&) const = default;
};

struct TextDrawing {
    std::shared_ptr<const TextLayout> layout;
    const Font* font;
    std::uint32_t outlineColor;
    double outlineWidth;

    bool operator==(const TextDrawing&) const = default;
};

using Drawing = std::variant<ImageDrawing, FillDrawing, TextDrawing>;

struct DrawItem {
    Drawing drawing;
    DrawState state;
    Rect box;  // the whole pixels that it can touch

    bool operator==(const DrawItem&) const = default;
};

// A display tree flattened, bottom first. Comparing two lists tells what must be drawn again.
class DrawList {
public:
    // Leaves out what lies outside the clip.
    void add(Drawing drawing, const Rect& localBounds, const DrawState& state);

    const std::vector<DrawItem>& items() const { return items_; }
    // Rectangles, none overlapping another, that cover every pixel in which the two pictures can differ.
    std::vector<Rect> changesSince(const DrawList& earlier) const;

private:
    std::vector<DrawItem> items_;
};

}  // namespace tovaris
