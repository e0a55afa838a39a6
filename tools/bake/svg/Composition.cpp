/*
 * Combines drawings: one can be embedded in another as a group, and a template's slots can be
 * filled with text or with drawings. Composition works on its own copy, so the source drawing
 * stays as it was. The filling methods find their targets through slots(), which collects the
 * elements before the tree is changed.
 */
#include "bake/svg/Composition.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Text.h"
#include "platform/Utf8.h"

namespace tovaris::bake {
namespace {

// What SVG assumes when nothing is said, so that a guest inherits nothing from its host.
constexpr std::pair<const char*, const char*> INITIAL_STYLE[] = {
    {"fill", "#000"},           {"stroke", "none"},
    {"stroke-width", "1"},      {"stroke-linejoin", "miter"},
    {"stroke-linecap", "butt"}, {"text-anchor", "start"},
    {"font-weight", "normal"}};

// In letter sizes; close enough for Japanese and for the digits of the lettering fonts.
double roughWidth(std::string_view line) {
    constexpr double HALF_WIDTH = 0.66;
    double width = 0;
    for (const char32_t character : decodeUtf8(line)) width += character < 0x80 ? HALF_WIDTH : 1;
    return width;
}

void shrinkToFit(Element text, const std::vector<std::string_view>& lines) {
    if (!has(text, "data-max-width")) return;
    constexpr double CENTRE_ABOVE_BASELINE = 0.36;
    const double size = numberOf(text, "font-size");
    // Starting from the present size means that text can shrink but not grow. One size serves all
    // lines: at size 40 and a maximum of 200, a line of 8 wide characters gives 200 / 8 = 25. The
    // baseline then rises by (40 - 25) * 0.36 = 5.4, which keeps the letters' middle in place.
    double fitting = size;
    for (const auto line : lines)
        fitting = std::min(fitting, numberOf(text, "data-max-width") / roughWidth(line));
    set(text, "font-size", fmt::format("{:.1f}", fitting));
    set(text, "y", fmt::format("{:.1f}", numberOf(text, "y") - (size - fitting) * CENTRE_ABOVE_BASELINE));
}

}  // namespace

Element embed(Element parent, Element svg, Element part) {
    auto group = parent.append_child("g");
    for (const auto& [property, value] : INITIAL_STYLE) set(group, property, value);
    // Must follow the initial style, so that what the svg says itself replaces the defaults.
    for (const auto attribute : svg.attributes()) set(group, attribute.name(), attribute.value());
    for (const auto* ofTheFile : {"id", "x", "y", "width", "height", "viewBox"})
        group.remove_attribute(ofTheFile);
    if (part) {
        group.append_copy(part).remove_attribute("transform");
        return group;
    }
    // Only graphics are copied; definitions do not come along.
    for (const auto element : svg.children())
        if (isGraphic(element)) group.append_copy(element);
    return group;
}

std::vector<Element> Composition::slots(std::string_view name) const {
    return findAll(root_, [&](Element element) { return textOf(element, "data-slot") == name; });
}

void Composition::write(std::string_view slot, std::string_view text) {
    const auto lines = split(text, '\n');
    for (auto model : slots(slot)) {
        // The model is fitted first because each line is a copy of it and takes over its size and
        // y.
        shrinkToFit(model, lines);
        model.remove_children();
        double y = numberOf(model, "y");
        for (const auto line : lines) {
            // Inserting before the model keeps the lines in order. With y 100 and a line height of
            // 30, three lines stand at 100, 130 and 160. The copies keep data-slot, so slots()
            // still finds them.
            auto copy = model.parent().insert_copy_before(model, model);
            set(copy, "y", fmt::format("{}", y));
            copy.text() = std::string(line).c_str();
            y += numberOf(model, "data-line-height");
        }
        model.parent().remove_child(model);
    }
}

void Composition::place(std::string_view slot, Element svg, Element part) {
    for (const auto group : slots(slot)) embed(group, svg, part);
}

void Composition::fit(std::string_view slot, Element svg, const Rect& area) {
    for (auto rect : slots(slot)) {
        // As a nested svg, the element keeps the rect's x, y, width and height as its viewport.
        // "slice" scales evenly until the viewport is full: an area of 200 by 100 in a rect of 100
        // by 100 loses 50 at each side.
        rect.set_name("svg");
        set(rect, "viewBox", fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
        set(rect, "preserveAspectRatio", "xMidYMid slice");
        embed(rect, svg);
    }
}

}  // namespace tovaris::bake
