/*
 * Reads a rect of a drawing as a text field: its box gives the size, and its attributes give the
 * format, the text and the switches. A format value that is not given keeps the default of
 * TextFormat, and one that cannot be understood throws a Fault placed at the rect.
 */
#include "bake/art/Field.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Text.h"

namespace tovaris::bake {
namespace {

std::string fontOf(Element rect, std::string_view family) {
    constexpr std::string_view FONTS[] = {"BIZ UDGothic", "RocknRoll One", "Reggae One", "Yusei Magic"};
    // The order of FONTS decides, not that of the family list: if a family names two shipped
    // fonts, the one that stands earlier in FONTS is taken.
    const auto* font =
        std::ranges::find_if(FONTS, [&](auto name) { return family.find(name) != family.npos; });
    if (font == std::end(FONTS))
        throw Fault(placeOf(rect), fmt::format("\"{}\" is none of the shipped fonts", family));
    return std::string(*font);
}

double sizeOf(Element rect, std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    // Text that is no number becomes 0 and fails the same test as a size that is not positive. So
    // "24px" gives 24, while "12em" and "-3" are refused.
    const double size = toNumber(text).value_or(0);
    if (size <= 0) throw Fault(placeOf(rect), fmt::format("\"{}\" is not a size", text));
    return size;
}

TextFormat formatOf(Element rect) {
    TextFormat format;
    if (const auto family = inherited(rect, "font-family"); !family.empty())
        format.font = fontOf(rect, family);
    if (const auto size = inherited(rect, "font-size"); !size.empty()) format.size = sizeOf(rect, size);
    if (const auto color = inherited(rect, "color"); !color.empty()) format.color = parseColor(rect, color);
    const auto anchor = inherited(rect, "text-anchor");
    // Any other anchor leaves the default alignment.
    if (anchor == "middle") format.align = TextAlign::center;
    if (anchor == "end") format.align = TextAlign::right;
    // The line height is stored as a ratio to the font size, 36px over 24px being 1.5, so the size
    // must have been read before this step.
    if (has(rect, "data-line-height"))
        format.lineSpacing = sizeOf(rect, textOf(rect, "data-line-height")) / format.size;
    if (has(rect, "data-outline")) {
        const auto parts = words(textOf(rect, "data-outline"));
        // words() also parts at commas, so a colour written with commas and spaces between its
        // numbers makes more than two parts and is refused.
        if (parts.size() != 2) throw Fault(placeOf(rect), "data-outline is not like \"#2e1a33 3\"");
        format.outlineColor = parseColor(rect, parts[0]);
        format.outlineWidth = sizeOf(rect, parts[1]);
    }
    return format;
}

}  // namespace

FieldArt readField(Element rect) {
    const Rect box = boxOf(rect);
    // Wrapping stays on unless data-wrap is exactly "no", and vertical centring needs exactly
    // "middle".
    return {.width = box.width,
            .height = box.height,
            .format = formatOf(rect),
            .text = std::string(textOf(rect, "data-text")),
            .wordWrap = textOf(rect, "data-wrap") != "no",
            .centredVertically = textOf(rect, "data-valign") == "middle",
            .input = has(rect, "data-input")};
}

}  // namespace tovaris::bake
