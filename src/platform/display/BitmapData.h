#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/display/Ref.h"

namespace tovaris {

class DisplayObject;
struct TextFormat;

// An image in memory: premultiplied 0xAARRGGBB, row after row.
class BitmapData {
public:
    using Pixels = std::vector<std::uint32_t>;

    BitmapData(int width, int height, std::uint32_t fill = 0);
    // An image whose pixels are fetched when needed, and may be dropped again until they are written to.
    BitmapData(int width, int height, std::function<Pixels()> source);

    // From PNG, JPEG or GIF; none if the bytes are no image.
    static Ref<BitmapData> decode(std::string_view bytes);
    std::string encodePng() const;
    // Quality from 0 to 100; alpha is dropped.
    std::string encodeJpeg(int quality) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    std::span<const std::uint32_t> pixels() const;
    std::span<std::uint32_t> editPixels();
    // 0 outside the image.
    std::uint32_t pixelAt(int x, int y) const;

    // Replaces the pixels, without blending.
    void fillRect(const Rect& area, std::uint32_t premultipliedArgb);
    void copyPixels(const BitmapData& source, Point at = {});
    // Each channel becomes (source * multiplier + own * (256 - multiplier)) / 256.
    void merge(const BitmapData& source, int multiplier);
    // These blend over what is there.
    void draw(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = false);
    void draw(const DisplayObject& source, const Matrix& matrix = {});  // ignores the source's own placement
    void drawText(std::string_view text, Point baselineStart, const TextFormat& format);

    // Frees the pixels; the image is 0 by 0 from then on.
    void dispose();

    // Unique among all images and their states, so that equal stamps mean equal pixels.
    std::uint64_t stamp() const { return stamp_; }
    // For the art library's budget: what could be dropped, and how lately the pixels were asked for.
    size_t droppableBytes() const { return source_ ? pixels_.size() * sizeof(std::uint32_t) : 0; }
    std::uint64_t lastUse() const { return lastUse_; }
    void dropPixels();

private:
    int width_;
    int height_;
    std::function<Pixels()> source_;
    mutable Pixels pixels_;
    mutable std::uint64_t lastUse_ = 0;
    std::uint64_t stamp_;
};

}  // namespace tovaris
