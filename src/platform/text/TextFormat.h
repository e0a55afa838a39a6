#pragma once

#include <cstdint>
#include <string>

namespace tovaris {

enum class TextAlign { left, center, right };

struct TextFormat {
    std::string font = "BIZ UDGothic";
    double size = 24;
    std::uint32_t color = 0x2e1a33;  // 0xRRGGBB
    TextAlign align = TextAlign::left;
    double lineSpacing = 1.4;  // the height of a line, as a multiple of its largest letter size
    std::uint32_t outlineColor = 0;
    double outlineWidth = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace tovaris
