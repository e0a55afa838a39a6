#pragma once

#include <string_view>
#include <vector>

#include "bake/svg/Element.h"

namespace tovaris::bake {

// Copies a drawing into another as a group that looks as the drawing does alone: all of it, or just `part`,
// one of its top-level elements, without that element's transform.
Element embed(Element parent, Element svg, Element part = {});

// A copy of a drawing that may be changed; if it is a template, by filling its data-slot elements.
// Filling a slot that the template lacks does nothing.
class Composition {
public:
    explicit Composition(Element svg) : root_(document_.append_copy(svg)) {}

    Element root() const { return root_; }
    std::vector<Element> slots(std::string_view name) const;

    // For a `text` slot. Lines are separated by '\n'.
    void write(std::string_view slot, std::string_view text);
    // For a group slot: the drawing in its own coordinates.
    void place(std::string_view slot, Element svg, Element part = {});
    // For a `rect` slot: this area of the drawing, scaled to fill the rect.
    void fit(std::string_view slot, Element svg, const Rect& area);

private:
    pugi::xml_document document_;
    Element root_;
};

}  // namespace tovaris::bake
