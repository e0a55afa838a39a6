#pragma once

#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

namespace tovaris {

/// Rows of captioned pictures on one page.
class ContactSheet {
public:
    struct Cell {
        std::string caption;
        Ref<BitmapData> picture;  // a cell without one is left out
    };

    /// Captions, if any, stand above each picture.
    explicit ContactSheet(int pageWidth = 2000, bool captioned = true)
        : pageWidth_(pageWidth), captionHeight_(captioned ? 24 : 0) {}

    /// The row's pictures get one height: the greatest, up to `maxHeight`, at which they fit the page.
    void addRow(std::vector<Cell> cells, int maxHeight);
    void addTwoRows(const std::vector<Cell>& cells, int maxHeight);
    Ref<BitmapData> render() const;

private:
    struct Row {
        std::vector<Cell> cells;
        int height;
    };

    int pageWidth_;
    int captionHeight_;
    std::vector<Row> rows;
};

/// A copy of part of a picture.
Ref<BitmapData> cropped(const BitmapData& picture, const Rect& area);

/// Draws a line round an area, just outside it.
void outline(BitmapData& picture, const Rect& area, std::uint32_t argb);

}  // namespace tovaris
