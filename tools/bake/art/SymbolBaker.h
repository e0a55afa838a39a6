#pragma once

#include <optional>
#include <string>

#include "bake/Bakery.h"
#include "bake/svg/Layer.h"

namespace tovaris::bake {

// Bakes a drawing as docs/art.md describes and adds it to the library. What does not move is cropped to
// `window`. Faults are recorded, and the rest of the drawing is still baked.
Symbol bakeSymbol(Bakery& bakery, Element svg, const std::string& name, const Moment& moment = {},
                  const std::optional<Rect>& window = {});

// Adds an element to the library as an image, of the size of `frame` or else of what it paints.
void bakeImage(Bakery& bakery, Element element, const std::string& name, const Moment& moment,
               const std::optional<Rect>& frame);

// A file of content/ui: its symbol and its images.
void bakeDrawing(Bakery& bakery, Element svg, const std::string& name);

}  // namespace tovaris::bake
