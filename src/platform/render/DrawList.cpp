/*
 * Collects the items of a frame with their pixel boxes and works out which areas differ from an
 * earlier frame. add fixes each box once, and changesSince compares two lists and gathers the
 * boxes of items that came or went through addMerged.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tovaris {
namespace {

Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

// Keeps the areas free of overlaps. A union can reach areas already passed, so the search starts
// again: with 0 to 10 and 20 to 30 stored, adding 8 to 22 grows to 0 to 22 and then 0 to 30.
void addMerged(std::vector<Rect>& areas, Rect area) {
    for (auto other = areas.begin(); other != areas.end();) {
        if (area.intersected(*other).empty()) {
            ++other;
        } else {
            area = area.united(*other);
            areas.erase(other);
            other = areas.begin();
        }
    }
    areas.push_back(area);
}

}  // namespace

void DrawList::add(Drawing drawing, const Rect& localBounds, const DrawState& state) {
    if (localBounds.empty()) return;
    const Rect exact = state.matrix.apply(localBounds);
    const Rect& clip = state.clip;
    // The item's edges round outwards, 10.4 to 20.2 becoming 10 to 21, while the clip's round to
    // the nearest pixel.
    const Rect box = fromEdges(std::floor(exact.x), std::floor(exact.y), std::ceil(exact.right()),
                               std::ceil(exact.bottom()))
                         .intersected(fromEdges(std::round(clip.x), std::round(clip.y),
                                                std::round(clip.right()), std::round(clip.bottom())));
    // An item scaled to no width at 10.4 would still get a box from 10 to 11, so the exact bounds
    // are tested too.
    if (!box.empty() && !exact.empty()) items_.push_back({std::move(drawing), state, box});
}

std::vector<Rect> DrawList::changesSince(const DrawList& earlier) const {
    // Items that appear in both lists, in the same order, leave their pixels as they are.
    std::vector<Rect> areas;
    auto unmatched = earlier.items_.begin();
    for (const DrawItem& item : items_) {
        // The search never goes back before the last match. From A, B, C to A, C, D, finding C
        // marks B as gone, and D is new; an item that changed places is repainted.
        const auto match = std::find(unmatched, earlier.items_.end(), item);
        if (match == earlier.items_.end()) {
            addMerged(areas, item.box);
            continue;
        }
        for (const DrawItem& gone : std::span(unmatched, match)) addMerged(areas, gone.box);
        unmatched = match + 1;
    }
    for (const DrawItem& gone : std::span(unmatched, earlier.items_.end())) addMerged(areas, gone.box);
    return areas;
}

}  // namespace tovaris
