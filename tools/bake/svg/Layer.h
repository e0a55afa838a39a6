#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/svg/Sources.h"

namespace tovaris::bake {

// Which of a drawing's elements are there to be seen.
struct Moment {
    std::optional<int> chapter;  // for data-chapters; none: those of all chapters
    std::optional<int> frame;    // for data-show; none: those of all frames

    bool includes(Element element) const;
};

// Self-contained SVG markup (the content of an `svg` element) that draws just these elements, given in
// document order, as they look in place: inside their ancestors and with the definitions that they use.
// It holds nothing else, not even the authors' ids, so equal markup means equal pixels and the other way
// round as far as possible.
std::string layerMarkup(const std::vector<Element>& elements, const Sources& sources, const Moment& moment);

}  // namespace tovaris::bake
