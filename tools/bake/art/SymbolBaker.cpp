/*
 * Turns an SVG drawing into a symbol, which is a tree of placed children, and into separate
 * images. A ClipBuilder walks the drawing in document order, gathers plain elements into a layer,
 * and bakes that layer into one picture when a child element or the end is reached. A child
 * becomes a text field, an instance of another symbol or a nested clip with its own builder, so
 * the walk recurs. Positions are found in the drawing's coordinates and stored relative to the
 * clip's origin. The shared Bakery supplies pictures, receives results and collects faults.
 */
#include "bake/art/SymbolBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/art/Field.h"
#include "bake/art/Timeline.h"
#include "bake/svg/Raster.h"

namespace tovaris::bake {
namespace {

bool isChild(Element element) {
    constexpr std::string_view MARKS[] = {"data-origin", "data-frames", "data-labels",
                                          "data-motion", "data-show",   "data-clip",
                                          "data-symbol", "data-area",   "data-text"};
    return !childName(element).empty() || element.find_attribute([&](pugi::xml_attribute attribute) {
        return std::ranges::count(MARKS, std::string_view(attribute.name())) > 0;
    });
}

// The root svg is a group too; it is known by its parent, the document node.
bool isGroup(Element element) {
    return std::string_view(element.name()) == "g" || element.parent().type() == pugi::node_document;
}

Point operator-(Point point, Point origin) {
    return {point.x - origin.x, point.y - origin.y};
}

Rect operator-(const Rect& rect, Point origin) {
    return {rect.x - origin.x, rect.y - origin.y, rect.width, rect.height};
}

// In the drawing's coordinates.
Point originOf(Element element) {
    const Matrix matrix = matrixOf(element);
    if (has(element, "data-text")) return matrix.apply(Point{numberOf(element, "x"), numberOf(element, "y")});
    if (has(element, "data-origin")) return matrix.apply(pointOf(element, "data-origin"));
    if (!has(element, "data-area")) return matrix.apply(Point{});
    const Rect area = matrix.apply(boxOf(element));
    return {area.x, area.y};
}

// For the children that have no pixels to bake their transform into.
void takeScaleAndRotation(Element element, PlacedChild& child) {
    const Matrix m = matrixOf(element);
    // A negative determinant means a mirror image, which no rotation can express, so one scale
    // must be negative. Taking the sign from m.a turns scale(-1, 1) into scaleX -1, scaleY 1 and
    // rotation 0, not into a half turn with scaleY -1. Skew is not kept.
    const bool mirrored = m.a * m.d < m.b * m.c;
    const double sign = mirrored && m.a < 0 ? -1 : 1;
    child.scaleX = sign * std::hypot(m.a, m.b);
    child.scaleY = (mirrored ? -sign : 1) * std::hypot(m.c, m.d);
    child.rotation = std::atan2(sign * m.b, sign * m.a) * 180 / std::numbers::pi;
}

SolidArt solid(const Picture& picture) {
    const std::uint32_t pixel = picture.header.uniformColor;
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t color = 0;
    // Undoes the multiplication by alpha: a channel of 64 at alpha 128 gives (64 * 255 + 64) / 128
    // = 128. Adding half of alpha rounds to the nearest value. Alpha must not be 0 here, as it is
    // the divisor.
    for (const int shift : {16, 8, 0})
        color |= std::min(255u, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
    return {{0, 0, 1.0 * picture.header.width, 1.0 * picture.header.height}, color, alpha / 255.0};
}

// Builds the symbol of one clip; each inner clip has a builder of its own.
class ClipBuilder {
public:
    ClipBuilder(Bakery& bakery, const Moment& moment, std::optional<Rect> window, Point origin)
        : bakery_(bakery), moment_(moment), window_(window), origin_(origin) {}

    // Good for one call, since symbol_ is moved out at the end. The name and the timeline are set
    // first because addChild() and instance() check children against them.
    Symbol build(Element element, std::string name) {
        symbol_.name = std::move(name);
        readTimeline(element, symbol_);
        if (has(element, "data-clip")) {
            const Rect clip = matrixOf(element).apply(rectOf(element, "data-clip"));
            // The symbol's clip is relative to the origin, while window_ stays in the drawing's
            // coordinates, in which pictures are requested.
            symbol_.clip = clip - origin_;
            if (!window_) window_ = clip;  // What can never show is not worth decoding.
        }
        // An area becomes a rect of alpha 0; what the element contains is not visited.
        if (has(element, "data-area")) {
            symbol_.children.push_back(
                {.art = SolidArt{matrixOf(element).apply(boxOf(element)) - origin_, 0, 0}});
        } else if (isGroup(element)) {
            addContentOf(element);
        } else {
            layer_.push_back(element);
        }
        // Whatever was drawn after the last child is still waiting in layer_.
        closeLayer();
        return std::move(symbol_);
    }

private:
    bool counts(Element element) const {
        return isGraphic(element) && moment_.includes(element) && textOf(element, "display") != "none";
    }

    // Whether a group can go into a layer whole.
    bool isPlain(Element element) const {
        // An element that does not count cannot force its group to be taken apart, whatever is
        // inside it.
        if (!counts(element)) return true;
        if (isChild(element) || has(element, "data-image")) return false;
        return !isGroup(element) ||
               std::ranges::all_of(element.children(), [&](Element e) { return isPlain(e); });
    }

    // Without this test, a group whose contents are all hidden would still ask for a picture.
    bool isEmptyGroup(Element element) const {
        return isGroup(element) && std::ranges::all_of(element.children(), [&](Element e) {
                   return !counts(e) || isEmptyGroup(e);
               });
    }

    void addContentOf(Element group) {
        for (const auto element : group.children()) {
            if (!counts(element) || has(element, "data-image")) continue;
            if (isChild(element)) {
                // The layer below must be stored before the child, or the child would end up under
                // what was drawn earlier.
                closeLayer();
                bakery_.faults.attempt([&] { addChild(element); });
            } else if (!isPlain(element)) {
                // The group itself leaves no trace in the symbol: children found inside it become
                // children of this same symbol.
                addContentOf(element);
            } else if (!isEmptyGroup(element)) {
                layer_.push_back(element);
            }
        }
    }

    void closeLayer() {
        if (layer_.empty()) return;
        bakery_.faults.attempt([&] {
            const auto picture = bakery_.art.picture(layerMarkup(layer_, bakery_.sources, moment_), window_,
                                                     placeOf(layer_.front()));
            const Rect bounds = picture.bounds();
            PlacedChild child{.art = PictureArt{picture.framed(bounds)},
                              .position = Point{bounds.x, bounds.y} - origin_};
            // A picture of one colour is replaced by a plain rect of the same size, so no pixels
            // need to be stored for it.
            if (picture.header.uniformColor != 0) child.art = solid(picture);
            symbol_.children.push_back(std::move(child));
        });
        // Cleared outside the attempt, so that a layer that failed is not drawn again with the
        // next one.
        layer_.clear();
    }

    void addChild(Element element) {
        const Point origin = originOf(element);
        PlacedChild child{.name = std::string(childName(element)), .position = origin - origin_};
        // Names must be unique within the symbol, also across opened groups; nameless children are
        // exempt. The child is appended last, so a throw here leaves no half-made child behind.
        if (!child.name.empty() && std::ranges::count(symbol_.children, child.name, &PlacedChild::name) > 0)
            throw Fault(placeOf(element), fmt::format("{} already has a child {}", symbol_.name, child.name));
        // Has its own attempt so that a fault in the motion does not cost the child itself. It
        // runs before the art is made, since whether there is motion decides the window of an
        // inner clip.
        bakery_.faults.attempt([&] { readMotion(element, symbol_.frames, child); });

        if (has(element, "data-text")) {
            child.art = readField(element);
            takeScaleAndRotation(element, child);
        } else if (has(element, "data-symbol")) {
            child.art = instance(element);
            takeScaleAndRotation(element, child);
        } else {
            // What moves may bring into the window what now lies outside it.
            ClipBuilder inner(bakery_, moment_, child.motion.empty() ? window_ : std::nullopt, origin);
            // A child _door of Shop is built as "Shop/_door"; a nameless child goes by its
            // parent's name.
            const auto name = child.name.empty() ? symbol_.name : symbol_.name + "/" + child.name;
            child.art = GroupArt{std::make_shared<Symbol>(inner.build(element, name))};
        }
        symbol_.children.push_back(std::move(child));
    }

    InstanceArt instance(Element element) const {
        const std::string name(textOf(element, "data-symbol"));
        if (!bakery_.symbolNames.contains(name))
            throw Fault(placeOf(element), fmt::format("there is no symbol {}", name));
        if (symbol_.name == name || symbol_.name.starts_with(name + "/_"))
            throw Fault(placeOf(element), "a symbol cannot hold itself");
        return {name};
    }

    Bakery& bakery_;
    const Moment& moment_;
    std::optional<Rect> window_;
    Point origin_;  // in the drawing's coordinates
    Symbol symbol_;
    std::vector<Element> layer_;  // what has been drawn since the last child
};

}  // namespace

Symbol bakeSymbol(Bakery& bakery, Element svg, const std::string& name, const Moment& moment,
                  const std::optional<Rect>& window) {
    auto symbol = ClipBuilder(bakery, moment, window, {}).build(svg, name);
    bakery.art.addSymbol(symbol);
    return symbol;
}

void bakeImage(Bakery& bakery, Element element, const std::string& name, const Moment& moment,
               const std::optional<Rect>& frame) {
    const auto place = placeOf(element);
    const auto picture = bakery.art.picture(layerMarkup({element}, bakery.sources, moment), frame, place);
    // With a frame, the image keeps the frame's size even where nothing is painted; without one,
    // it shrinks to the painted bounds.
    bakery.art.addImage(name, picture.framed(frame ? wholeUnits(*frame) : picture.bounds()), place);
}

void bakeDrawing(Bakery& bakery, Element svg, const std::string& name) {
    // The search starts at the parent because findAll() looks below its root, and the svg itself
    // may carry data-image.
    for (const auto element : findAll(svg.parent(), [](Element e) { return has(e, "data-image"); })) {
        bakery.faults.attempt([&] {
            std::optional<Rect> frame;
            if (has(element, "data-clip")) frame = matrixOf(element).apply(rectOf(element, "data-clip"));
            bakeImage(bakery, element, std::string(textOf(element, "data-image")), {}, frame);
        });
    }
    // An svg that is itself an image is not baked a second time as a symbol.
    if (bakery.symbolNames.contains(name) && !has(svg, "data-image")) bakeSymbol(bakery, svg, name);
}

}  // namespace tovaris::bake
