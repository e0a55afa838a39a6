/*
 * Holds premultiplied ARGB pixels, either its own or loaded from a source at first use. Reads go
 * through pixels(), which loads and notes the use, and writes through editPixels(), which cuts the
 * source off and renews the stamp. Until such an edit the pixels can be dropped and loaded again.
 * Drawing fills a temporary list and paints its items into this image at once.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/PixelBuffer.h"
#include "platform/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/Canvas.h"
#include "platform/text/TextLayout.h"

namespace tovaris {
namespace {

// Stamps and times of use come from this one rising counter, so a larger lastUse_ means a later
// use.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial = 0;  // tools encode images on several threads
    return ++serial;
}

void drawAll(BitmapData& target, const DrawList& list) {
    for (const DrawItem& item : list.items()) drawItem(target, item, target.rect());
}

size_t indexOf(double x, double y, int width) {
    return static_cast<size_t>(y) * width + static_cast<size_t>(x);
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(filledPixels(static_cast<size_t>(width_) * height_, fill)),
      stamp_(nextSerial()) {}

// Nothing is loaded yet. The source must yield width times height pixels, as the indexing relies
// on that.
BitmapData::BitmapData(int width, int height, std::function<Pixels()> source)
    : width_(width), height_(height), source_(std::move(source)), stamp_(nextSerial()) {}

std::span<const std::uint32_t> BitmapData::pixels() const {
    if (source_ && pixels_.empty()) pixels_ = source_();
    lastUse_ = nextSerial();
    return pixels_;
}

std::span<std::uint32_t> BitmapData::editPixels() {
    // Loads before the source is cleared, or an image not yet decoded would stay empty. Writes
    // through a span that is kept for later do not renew the stamp.
    pixels();
    source_ = nullptr;
    stamp_ = nextSerial();
    return pixels_;
}

std::uint32_t BitmapData::pixelAt(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : pixels()[indexOf(x, y, width_)];
}

void BitmapData::fillRect(const Rect& area, std::uint32_t premultipliedArgb) {
    // Rows and columns are indexed, so the area is rounded to whole pixels before it is cut to the
    // image.
    const Rect inside = rect().intersected(
        {std::round(area.x), std::round(area.y), std::round(area.width), std::round(area.height)});
    const auto own = editPixels();
    for (int row = 0; row < inside.height; ++row) {
        std::fill_n(&own[indexOf(inside.x, inside.y + row, width_)], static_cast<int>(inside.width),
                    premultipliedArgb);
    }
}

// Replaces pixels, alpha included, without blending. With `at` = (-3, 0) the copy starts at column
// 3 of the source and column 0 here.
void BitmapData::copyPixels(const BitmapData& source, Point at) {
    const Rect placed = Matrix::translation(std::round(at.x), std::round(at.y)).apply(source.rect());
    const Rect inside = rect().intersected(placed);
    const auto from = source.pixels();
    const auto own = editPixels();
    for (int row = 0; row < inside.height; ++row) {
        std::copy_n(&from[indexOf(inside.x - placed.x, inside.y - placed.y + row, source.width_)],
                    static_cast<int>(inside.width), &own[indexOf(inside.x, inside.y + row, width_)]);
    }
}

void BitmapData::merge(const BitmapData& source, int multiplier) {
    constexpr std::uint32_t EVEN = 0x00FF00FF;  // two channels at a time
    // Out of 256: 0 keeps our pixels, and 256 takes theirs entirely.
    const auto share = static_cast<std::uint32_t>(std::clamp(multiplier, 0, 256));
    const auto mix = [share](std::uint32_t theirs, std::uint32_t ours) {
        // Each channel has 8 clear bits above it, and the shares add up to 256, so a sum is at
        // most 255 * 256 and never spills into its neighbour. With share 64, 200 over 100 gives
        // (12800 + 19200) / 256 = 125.
        return ((theirs & EVEN) * share + (ours & EVEN) * (256 - share)) >> 8 & EVEN;
    };
    const int columns = std::min(width_, source.width_);
    for (int row = 0; row < std::min(height_, source.height_); ++row) {
        const std::uint32_t* from = source.pixels().data() + indexOf(0, row, source.width_);
        std::uint32_t* own = editPixels().data() + indexOf(0, row, width_);
        // The second mix takes alpha and green, shifted down to fit the mask and back up
        // afterwards.
        for (int x = 0; x < columns; ++x) own[x] = mix(from[x], own[x]) | mix(from[x] >> 8, own[x] >> 8) << 8;
    }
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
    DrawList list;
    list.add(ImageDrawing{&source, source.stamp_, smoothing}, source.rect(), {matrix, rect()});
    drawAll(*this, list);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    DrawList list;
    source.paint(list, {matrix, rect()});
    drawAll(*this, list);
}

void BitmapData::drawText(std::string_view text, Point baselineStart, const TextFormat& format) {
    const Font& font = runtime().fonts().get(format.font);
    const auto layout = std::make_shared<TextLayout>(layOut(styled(text, format), font, format, 0, false));
    // Without characters there is no baseline to place the text by.
    if (layout->characters.empty()) return;
    // Lifts the layout so that its first baseline lies at the given point: y = 100 with a baseline
    // of 12 puts the top at 88.
    const Matrix matrix =
        Matrix::translation(baselineStart.x, baselineStart.y - layout->characters[0].baseline);
    const TextDrawing drawing{layout, &font, format.outlineColor, format.outlineWidth};
    drawItem(*this, {drawing, {matrix, rect()}, rect()}, rect());
}

// The source goes too, so the pixels cannot return, and all who share this object see it empty.
void BitmapData::dispose() {
    *this = BitmapData(0, 0);
}

void BitmapData::dropPixels() {
    // Without a source the pixels exist only here, so they are kept.
    if (source_) pixels_ = Pixels();
}

}  // namespace tovaris
