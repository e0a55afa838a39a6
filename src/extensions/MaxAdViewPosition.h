#pragma once

#include <string_view>

namespace tovaris {

/// Where on the screen a banner stands.
enum class MaxAdViewPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    CENTER_LEFT,
    CENTERED,
    CENTER_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT
};

/// The text by which the native half knows the position.
constexpr std::string_view getPosition(MaxAdViewPosition position) {
    constexpr std::string_view TEXTS[] = {"top_left",    "top_center",    "top_right",
                                          "center_left", "centered",      "center_right",
                                          "bottom_left", "bottom_center", "bottom_right"};
    return TEXTS[static_cast<int>(position)];
}

}  // namespace tovaris
