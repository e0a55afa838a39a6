/*
 * Fits the whole design area into the screen, centred.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace tovaris {

Matrix Stage::toScreen() const {
    if (scaleMode == ScaleMode::noScale) return {};
    const double width = device_.screenWidth;
    const double height = device_.screenHeight;
    // The smaller ratio wins: a 1280 x 2400 screen gives scale 2 and bars of 80 above and below.
    const double scale = std::min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
    return {scale, 0, 0, scale, (width - DESIGN_WIDTH * scale) / 2, (height - DESIGN_HEIGHT * scale) / 2};
}

}  // namespace tovaris
