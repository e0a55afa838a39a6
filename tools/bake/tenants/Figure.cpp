/*
 * Collects the portraits of a figure drawing and bakes them as pictures of one common size. The
 * constructor indexes the groups by number and notes faults without stopping at them. portrait()
 * places one in its template; bakePortraits() renders them all before it frames any, since the
 * frame depends on every outline.
 */
#include "bake/tenants/Figure.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/svg/Layer.h"

namespace tovaris::bake {

Figure::Figure(Bakery& bakery, const Tenant& tenant)
    : bakery_(bakery), tag_(tenant.tag), svg_(bakery.sources.load(tenant.folder / "figure.svg")) {
    for (const auto group : findAll(svg_, [](Element e) { return bake::has(e, "data-portrait"); })) {
        const std::string number(textOf(group, "data-portrait"));
        if (group.parent() != svg_) {
            bakery.faults.add(placeOf(group), "a portrait must stand directly under svg");
        } else if (!portraits_.emplace(number, group).second) {
            // The first of two portraits with the same number stays in use.
            bakery.faults.add(placeOf(group), "a second portrait " + number);
        }
    }
    if (!has("1")) bakery.faults.add(placeOf(svg_), "portrait 1, on which every chapter starts, is missing");
}

std::unique_ptr<Composition> Figure::portrait(const std::string& number) const {
    auto finished = std::make_unique<Composition>(bakery_.loadTemplate("portrait"));
    finished->place("figure", svg_, portraits_.at(number));
    return finished;
}

void Figure::bakePortraits() const {
    const Rect canvas = rectOf(bakery_.loadTemplate("portrait"), "viewBox");
    std::map<std::string, Picture> pictures;
    Rect painted;
    // A portrait that fails is left out of the output and does not widen the common frame.
    for (const auto& entry : portraits_) {
        bakery_.faults.attempt([&] {
            const auto markup = layerMarkup({portrait(entry.first)->root()}, bakery_.sources, {});
            const auto picture = bakery_.art.picture(markup, canvas, placeOf(entry.second));
            painted = painted.united(picture.bounds());
            pictures.emplace(entry.first, picture);
        });
    }

    // The frame is symmetrical about CENTRE, so that point is the middle of every picture. Paint
    // from x 100 to 400 lies 140 to the left and 160 to the right of 240; the larger counts, and
    // the frame runs from 80 to 400.
    const double across = std::max(CENTRE.x - painted.x, painted.right() - CENTRE.x);
    const double down = std::max(CENTRE.y - painted.y, painted.bottom() - CENTRE.y);
    const Rect frame{CENTRE.x - across, CENTRE.y - down, 2 * across, 2 * down};
    for (const auto& [number, picture] : pictures)
        bakery_.art.addImage(fmt::format("CHAR_TATIE_BMP_{}_{}", tag_, number), picture.framed(frame),
                             placeOf(svg_));
}

}  // namespace tovaris::bake
