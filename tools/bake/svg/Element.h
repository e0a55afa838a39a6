#pragma once

// Reading an SVG element. A malformed attribute throws a Fault that names the element's line.

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "bake/Faults.h"
#include "platform/Geometry.h"
#include "platform/art/Symbol.h"

namespace tovaris::bake {

using Element = pugi::xml_node;

// Every element is stamped with "file:line" on loading, so that a copy still knows where it came from.
constexpr const char* PLACE_ATTRIBUTE = "data-place";

Place placeOf(Element element);

bool has(Element element, const char* attribute);
std::string_view textOf(Element element, const char* attribute);
void set(Element element, const char* attribute, const std::string& value);
// A presentation attribute or style property, from the element or its nearest ancestor that has it.
std::string_view inherited(Element element, const char* property);

double numberOf(Element element, const char* attribute, double otherwise = 0);
Point pointOf(Element element, const char* attribute);
Rect rectOf(Element element, const char* attribute);
// From x, y, width and height.
Rect boxOf(Element element);
// "1-3 7"
std::vector<FrameRange> rangesOf(Element element, const char* attribute);
// True also if the element lacks the attribute.
bool rangesInclude(Element element, const char* attribute, int number);
// "#rgb" or "#rrggbb"
std::uint32_t parseColor(Element element, std::string_view text);

// From the element's own coordinates to those of the drawing.
Matrix matrixOf(Element element);

// The name by which code knows the element; empty if it has none.
std::string_view childName(Element element);
// False for definitions, descriptions and editors' additions.
bool isGraphic(Element element);

// Every element below `root` that passes the test, in document order.
template <class Test>
std::vector<Element> findAll(Element root, Test test) {
    std::vector<Element> found;
    root.find_node([&](Element element) {
        if (element.type() == pugi::node_element && test(element)) found.push_back(element);
        return false;
    });
    return found;
}

}  // namespace tovaris::bake
