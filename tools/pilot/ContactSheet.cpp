/*
 * Collects pictures into rows and draws them as one page. Adding a row already fixes its height
 * from the page width, so render only sums the heights, makes the page and pastes each picture
 * scaled to its row. The free functions at the end cut out or mark part of a picture.
 */
#include "pilot/ContactSheet.h"

#include <algorithm>
#include <array>

#include "platform/text/TextFormat.h"

namespace tovaris {
namespace {

constexpr int GAP = 6;
constexpr std::uint32_t PAPER = 0xff2e1a33;
constexpr std::uint32_t BACKDROP = 0xff7d8b99;  // shows both the ink and the cream halo of a cut-out

double aspectOf(const BitmapData& picture) {
    return static_cast<double>(picture.width()) / picture.height();
}

/// Averages the pixels that fall together, which keeps thin lines where sampling would break them up.
BitmapData resized(const BitmapData& source, int width, int height) {
    // Gives the source pixels, end excluded, that fall on one result pixel. From 10 to 4 pixels
    // the ranges are 0-2, 2-5, 5-7 and 7-10. When enlarging, the max keeps a range at least one
    // pixel long, so pixels repeat and the count below is never 0.
    const auto span = [](int index, int from, int to) {
        const int first = index * from / to;
        return std::pair{first, std::max(first + 1, (index + 1) * from / to)};
    };
    BitmapData result(width, height);
    const auto in = source.pixels();
    auto out = result.editPixels().begin();
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, source.height(), height);
        for (int x = 0; x < width; ++x, ++out) {
            const auto [left, right] = span(x, source.width(), width);
            std::array<std::uint32_t, 4> sums{};
            for (int row = top; row < bottom; ++row) {
                for (const auto pixel : in.subspan(row * source.width() + left, right - left)) {
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += (pixel >> 8 * channel) & 0xff;
                }
            }
            const int count = (bottom - top) * (right - left);
            // The bytes are merged with |=, which relies on the new bitmap starting out as all
            // zeros.
            for (int channel = 0; channel < 4; ++channel) *out |= (sums[channel] / count) << 8 * channel;
        }
    }
    return result;
}

}  // namespace

void ContactSheet::addRow(std::vector<Cell> cells, int maxHeight) {
    std::erase_if(cells, [](const Cell& cell) { return !cell.picture; });
    if (cells.empty()) return;
    double aspect = 0;
    for (const auto& cell : cells) aspect += aspectOf(*cell.picture);
    // At height h the pictures are together h times the summed aspect wide. Three of aspect 1.5 on
    // a page of 2000 leave 2000 - 24 = 1976 for them, and 1976 / 4.5 gives 439, unless maxHeight
    // is less.
    const int room = pageWidth_ - GAP * (static_cast<int>(cells.size()) + 1);
    rows.push_back({std::move(cells), std::min(maxHeight, static_cast<int>(room / aspect))});
}

void ContactSheet::addTwoRows(const std::vector<Cell>& cells, int maxHeight) {
    // Five cells split into 3 and 2. A single cell leaves the second row empty, and addRow ignores
    // it.
    const auto half = cells.begin() + (std::ssize(cells) + 1) / 2;
    addRow({cells.begin(), half}, maxHeight);
    addRow({half, cells.end()}, maxHeight);
}

Ref<BitmapData> ContactSheet::render() const {
    int pageHeight = GAP;
    // This sum has to match the steps of top in the loop below, or rows would run off the page.
    for (const auto& row : rows) pageHeight += std::max(captionHeight_, GAP) + row.height;
    auto page = std::make_shared<BitmapData>(pageWidth_, pageHeight, PAPER);

    double top = 0;
    for (const auto& row : rows) {
        top += std::max(captionHeight_, GAP);
        double left = GAP;
        for (const auto& [caption, picture] : row.cells) {
            const int width = static_cast<int>(aspectOf(*picture) * row.height);
            page->drawText(caption, {left, top - 5}, {.size = 16, .color = 0xfbf0d9});
            page->fillRect({left, top, 1.0 * width, 1.0 * row.height}, BACKDROP);
            page->draw(resized(*picture, width, row.height), Matrix::translation(left, top));
            left += width + GAP;
        }
        top += row.height;
    }
    return page;
}

Ref<BitmapData> cropped(const BitmapData& picture, const Rect& area) {
    auto part = std::make_shared<BitmapData>(static_cast<int>(area.width), static_cast<int>(area.height));
    // The negative offset moves the area's corner to (0, 0) of the copy.
    part->copyPixels(picture, {-area.x, -area.y});
    return part;
}

void outline(BitmapData& picture, const Rect& area, std::uint32_t argb) {
    constexpr double LINE = 3;
    // The top and bottom strips include the corners and the side strips do not, so no pixel is
    // filled twice.
    picture.fillRect({area.x - LINE, area.y - LINE, area.width + 2 * LINE, LINE}, argb);
    picture.fillRect({area.x - LINE, area.bottom(), area.width + 2 * LINE, LINE}, argb);
    picture.fillRect({area.x - LINE, area.y, LINE, area.height}, argb);
    picture.fillRect({area.right(), area.y, LINE, area.height}, argb);
}

}  // namespace tovaris
