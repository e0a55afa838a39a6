#pragma once

#include <array>
#include <filesystem>

#include "bake/svg/Sources.h"
#include "platform/art/Symbol.h"

namespace tovaris::bake {

// What a tenant has to fit into, measured on the game's own drawings so that the checks follow a redesign.
struct PlayScreen {
    PlayScreen(Sources& sources, const std::filesystem::path& uiFolder);

    // Whether a tap here shows the decision circle, with its button on one of the four sides.
    bool takesDecisionAt(Point tap) const;

    FieldArt talk;
    FieldArt title;
    FieldArt result;
    FieldArt hint;
    Rect touchArea;
    Rect circle;  // around its centre
    std::array<Rect, 4>
        buttons;  // above, below, left and right, each around the point where it meets the circle
};

bool encloses(const Rect& outer, const Rect& inner);

}  // namespace tovaris::bake
