#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text/Fonts.h"
#include "platform/text/TextFormat.h"

namespace tovaris {

// A character with what markup may change about it. A line ends at '\n'.
struct StyledChar {
    char32_t character;
    double size;
    std::uint32_t color;
};

struct PlacedChar : StyledChar {
    double x;
    double baseline;
};

struct TextLayout {
    std::vector<PlacedChar> characters;
    double width = 0;
    double height = 0;
    int lines = 0;
};

std::vector<StyledChar> styled(std::string_view text, const TextFormat& format);

// Lays text out in a box `boxWidth` wide. Wrapping keeps Latin words whole, and closing punctuation and
// small kana off the start of a line.
TextLayout layOut(const std::vector<StyledChar>& text, const Font& font, const TextFormat& format,
                  double boxWidth, bool wrap);

}  // namespace tovaris
