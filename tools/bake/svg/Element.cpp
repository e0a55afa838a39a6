/*
 * Reads typed values from SVG attributes: numbers, points, rects, frame ranges, colours and
 * transforms. The typed readers take their text from textOf(), and a value of the wrong form ends
 * in a Fault whose place comes from the stamp on the element or an ancestor. Most functions keep
 * no state and read the tree anew on each call; set() is the one that changes it.
 */
#include "bake/svg/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/Text.h"

namespace tovaris::bake {
namespace {

Fault malformed(Element element, const char* attribute, std::string_view expected) {
    return {placeOf(element),
            fmt::format("{}=\"{}\" is not {}", attribute, textOf(element, attribute), expected)};
}

// SVG lets a sign or a second point start the next number: "4-2.5.5" is three.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (auto word : words(text)) {
        if (word.ends_with("px")) word.remove_suffix(2);
        // Each round reads one number and goes on where it stopped, so "4-2.5.5" gives 4, -2.5 and
        // .5. Unreadable text discards the whole list, which callers then notice by its wrong
        // count.
        for (const char *at = word.data(), *end = at + word.size(); at != end;) {
            // from_chars takes no leading '+', so it is stepped over. It does accept "inf" and
            // "nan", hence the test for finite values.
            const auto parsed = std::from_chars(at + (*at == '+'), end, numbers.emplace_back());
            if (parsed.ec != std::errc{} || !std::isfinite(numbers.back())) return {};
            at = parsed.ptr;
        }
    }
    return numbers;
}

std::vector<double> numbersOf(Element element, const char* attribute, std::size_t count,
                              std::string_view form) {
    auto numbers = parseNumbers(textOf(element, attribute));
    if (numbers.size() != count) throw malformed(element, attribute, form);
    return numbers;
}

// An unknown name or a wrong count of numbers gives nullopt, which ownTransform() turns into a
// Fault.
std::optional<Matrix> transformStep(std::string_view name, const std::vector<double>& v) {
    const auto count = v.size();
    if (count == 0) return std::nullopt;
    const double angle = v[0] * std::numbers::pi / 180;
    if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && count <= 2) return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    // With one number, v.back() is v[0], so scale(2) is even in both directions.
    if (name == "scale" && count <= 2) return Matrix::scaling(v[0], v.back());
    if (name == "skewX" && count == 1) return Matrix{1, 0, std::tan(angle), 1};
    if (name == "skewY" && count == 1) return Matrix{1, std::tan(angle), 0, 1};
    if (name != "rotate") return std::nullopt;
    const Matrix turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    if (count == 1) return turn;
    // Read from the right: the centre moves to the origin, the turn is made, and the centre moves
    // back.
    if (count == 3) return Matrix::translation(v[1], v[2]) * turn * Matrix::translation(-v[1], -v[2]);
    return std::nullopt;
}

Matrix ownTransform(Element element) {
    Matrix matrix;
    // Splitting at ')' leaves "name(numbers" for each step and a blank piece at the end, which is
    // skipped. Steps multiply from left to right, so the last one written acts first on a point.
    for (const auto step : split(textOf(element, "transform"), ')')) {
        if (words(step).empty()) continue;
        const auto parts = split(step, '(');
        const auto name = words(parts[0]);
        const auto next = parts.size() == 2 && name.size() == 1
                              ? transformStep(name[0], parseNumbers(parts[1]))
                              : std::nullopt;
        if (!next) throw malformed(element, "transform", "a transform");
        matrix = matrix * *next;
    }
    if (std::string_view(element.name()) != "use") return matrix;
    // A use element is also moved by its x and y, inside its own transform; swapping the factors
    // would leave that offset unscaled and unturned.
    return matrix * Matrix::translation(numberOf(element, "x"), numberOf(element, "y"));
}

}  // namespace

Place placeOf(Element element) {
    while (element && !has(element, PLACE_ATTRIBUTE)) element = element.parent();
    const auto stamp = textOf(element, PLACE_ATTRIBUTE);
    const auto colon = stamp.rfind(':');
    return {std::string(stamp.substr(0, colon)),
            static_cast<int>(toNumber(stamp.substr(colon + 1)).value_or(1))};
}

bool has(Element element, const char* attribute) {
    // This asks whether the attribute exists, not whether it has text: data-show="" counts as
    // present. A null element has no attributes.
    return !element.attribute(attribute).empty();
}

// A missing attribute reads as empty text. The view points into the document, so it must not be
// used after the attribute is changed or removed.
std::string_view textOf(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

void set(Element element, const char* attribute, const std::string& value) {
    if (!has(element, attribute)) element.append_attribute(attribute);
    element.attribute(attribute) = value.c_str();
}

std::string_view inherited(Element element, const char* property) {
    for (; element; element = element.parent()) {
        // On the same element, style wins over the attribute; an ancestor is asked only if neither
        // names the property.
        for (const auto rule : split(textOf(element, "style"), ';')) {
            const auto parts = split(rule, ':');
            if (parts.size() == 2 && trimmed(parts[0]) == property) return trimmed(parts[1]);
        }
        if (has(element, property)) return textOf(element, property);
    }
    return {};
}

// The fallback is for a missing attribute only; one that is present but malformed throws.
double numberOf(Element element, const char* attribute, double otherwise) {
    return has(element, attribute) ? numbersOf(element, attribute, 1, "a number")[0] : otherwise;
}

Point pointOf(Element element, const char* attribute) {
    const auto v = numbersOf(element, attribute, 2, "\"x y\"");
    return {v[0], v[1]};
}

Rect rectOf(Element element, const char* attribute) {
    const auto v = numbersOf(element, attribute, 4, "\"x y width height\"");
    return {v[0], v[1], v[2], v[3]};
}

Rect boxOf(Element element) {
    const Rect box{numberOf(element, "x"), numberOf(element, "y"), numberOf(element, "width"),
                   numberOf(element, "height")};
    // Missing sizes read as 0 and end here.
    if (box.empty()) throw Fault(placeOf(element), "expected a rect with a width and a height");
    return box;
}

std::vector<FrameRange> rangesOf(Element element, const char* attribute) {
    std::vector<FrameRange> ranges;
    for (const auto word : words(textOf(element, attribute))) {
        const auto ends = split(word, '-');
        // A single number is both front and back, so "5" becomes 5 to 5. In "-3" the front is
        // blank, becomes 0 and is refused.
        const double first = toNumber(ends.front()).value_or(0);
        const double last = toNumber(ends.back()).value_or(0);
        if (ends.size() > 2 || first < 1 || last < first)
            throw malformed(element, attribute, "like \"1-3 5\"");
        ranges.push_back({static_cast<int>(first), static_cast<int>(last)});
    }
    // A missing attribute gives an empty list, but one that is present and blank is a mistake.
    if (ranges.empty() && has(element, attribute)) throw malformed(element, attribute, "like \"1-3 5\"");
    return ranges;
}

bool rangesInclude(Element element, const char* attribute, int number) {
    return !has(element, attribute) ||
           std::ranges::any_of(rangesOf(element, attribute), [&](FrameRange range) {
               return range.first <= number && number <= range.last;
           });
}

std::uint32_t parseColor(Element element, std::string_view text) {
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    // Each digit is doubled, so "#2af" reads as 22aaff. The end pointer is taken afterwards, since
    // this replaces the string.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    std::uint32_t color = 0;
    const char* end = digits.data() + digits.size();
    // Without a leading '#', digits is empty and fails the length test. Comparing the pointer with
    // the end catches text such as "12g456", where reading stops at the g.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, color, 16).ptr != end)
        throw Fault(placeOf(element), fmt::format("\"{}\" is not a colour like #2e1a33", text));
    return color;
}

Matrix matrixOf(Element element) {
    // Recurs up to the null parent of the document, which gives the identity. The parent's matrix
    // stands on the left, so the element's own transform acts first.
    return element ? matrixOf(element.parent()) * ownTransform(element) : Matrix{};
}

std::string_view childName(Element element) {
    // data-name takes precedence even when it is empty, which makes an element with an underscore
    // id nameless.
    if (has(element, "data-name")) return textOf(element, "data-name");
    const auto id = textOf(element, "id");
    return id.starts_with('_') ? id : std::string_view{};
}

bool isGraphic(Element element) {
    constexpr std::string_view GRAPHICS[] = {"g",        "path",    "use",  "rect",  "circle",
                                             "text",     "ellipse", "line", "svg",   "polygon",
                                             "polyline", "image",   "a",    "switch"};
    return std::ranges::count(GRAPHICS, std::string_view(element.name())) > 0;
}

}  // namespace tovaris::bake
