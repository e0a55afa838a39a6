/*
 * Flattens the stage and the overlay into a list of draw items, compares it with the list behind
 * the last picture and repaints only the areas that differ. Each area is painted upwards from the
 * highest item that hides what is beneath it. Images drawn at less than half size go through
 * half-size copies, which live as long as their stamp is in the shown list. The screen size comes
 * from the global runtime, which must exist before a Renderer is constructed.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/render/Canvas.h"

namespace tovaris {
namespace {

constexpr size_t DECODED_ART_BUDGET = size_t{64} << 20;
// Shrunk below this, interpolation skips so many pixels that thin lines break up.
constexpr double REDUCE_BELOW = 0.5;

Rect screenRect() {
    const DeviceProfile& device = runtime().device();
    return {0, 0, static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)};
}

bool covers(const DrawItem& item, const Rect& area) {
    return std::holds_alternative<FillDrawing>(item.drawing) && item.state.alpha >= 1 &&
           item.state.matrix.axisAligned() && item.box.intersected(area) == area;
}

}  // namespace

Renderer::Renderer(int width, int height) : picture_(width, height, 0xFF000000) {
    const Rect screen = screenRect();
    // A picture of 1000 by 600 for a screen of 800 by 600 gets scale 1 and bars of 100 pixels left
    // and right. The bars keep the black fill, since collect() clips to the screen.
    const double scale = std::min(width / screen.width, height / screen.height);
    screenToPicture_ = Matrix::translation(std::round((width - screen.width * scale) / 2),
                                           std::round((height - screen.height * scale) / 2)) *
                       Matrix::scaling(scale, scale);
}

Point Renderer::toScreen(Point inPicture) const {
    return screenToPicture_.inverse().value_or(Matrix{}).apply(inPicture);
}

DrawList Renderer::collect() const {
    const Stage& stage = runtime().stage();
    const DrawState screen{screenToPicture_, screenToPicture_.apply(screenRect())};
    DrawList list;
    list.add(FillDrawing{screenRect(), stage.color}, screenRect(), screen);
    // The stage's own matrix applies first, then the one to the picture. Later items lie on top,
    // so the order is background, stage, overlay.
    stage.paint(list, {screen.matrix * stage.toScreen(), screen.clip});
    runtime().overlay().paint(list, screen);
    return list;
}

std::vector<Rect> Renderer::render() {
    DrawList list = collect();
    std::vector<Rect> areas = list.changesSince(shown_);
    // Must follow the comparison, which needs the old list, and precede the drawing, which reads
    // the new one.
    shown_ = std::move(list);
    const auto& items = shown_.items();
    for (const Rect& area : areas) {
        size_t bottom = items.size() - 1;
        while (bottom > 0 && !covers(items[bottom], area)) --bottom;
        for (size_t i = bottom; i < items.size(); ++i) draw(items[i], area);
    }
    if (!areas.empty()) {
        forgetUnusedReductions();
        runtime().art().trim(DECODED_ART_BUDGET);
    }
    return areas;
}

void Renderer::draw(const DrawItem& item, const Rect& area) {
    const auto* drawing = std::get_if<ImageDrawing>(&item.drawing);
    const Matrix& matrix = item.state.matrix;
    // The longer of the two transformed axes decides, so an image squeezed in one direction only
    // is not reduced.
    if (!drawing ||
        std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)) >= REDUCE_BELOW) {
        return drawItem(picture_, item, area);
    }
    const BitmapData& whole = *drawing->image;
    // Rounding up keeps the last column of an odd width: 101 becomes 51.
    const auto [half, isNew] =
        reduced_.try_emplace(drawing->stamp, (whole.width() + 1) / 2, (whole.height() + 1) / 2);
    if (isNew) half->second.draw(whole, Matrix::scaling(0.5, 0.5), true);
    DrawItem smaller = item;
    smaller.drawing = ImageDrawing{&half->second};
    // Doubling makes up for the halved image: a scale of 0.3 becomes 0.6. Only this copy of the
    // item changes, so shown_ still compares by the original image.
    smaller.state.matrix = matrix * Matrix::scaling(2, 2);
    drawItem(picture_, smaller, area);
}

void Renderer::forgetUnusedReductions() {
    std::erase_if(reduced_, [this](const auto& entry) {
        return std::ranges::none_of(shown_.items(), [&](const DrawItem& item) {
            const auto* drawing = std::get_if<ImageDrawing>(&item.drawing);
            return drawing && drawing->stamp == entry.first;
        });
    });
}

}  // namespace tovaris
