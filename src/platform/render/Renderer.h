#pragma once

#include <map>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/render/DrawList.h"

namespace tovaris {

// Draws the device's screen, letterboxed, into an image. Only what changed since the last picture is drawn.
class Renderer {
public:
    Renderer(int width, int height);

    // Returns the areas that it drew; none if the picture stands still.
    std::vector<Rect> render();
    const BitmapData& picture() const { return picture_; }
    // From a pixel of the picture to device pixels.
    Point toScreen(Point inPicture) const;

private:
    DrawList collect() const;
    void draw(const DrawItem& item, const Rect& area);
    void forgetUnusedReductions();

    BitmapData picture_;
    Matrix screenToPicture_;
    DrawList shown_;
    std::map<std::uint64_t, BitmapData> reduced_;  // half-size copies, by the stamp of the whole
};

}  // namespace tovaris
