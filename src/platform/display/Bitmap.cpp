/*
 * Draws images by adding them to a draw list, and tests touches on a drawing against its pixels.
 */
#include "platform/display/Bitmap.h"

#include "platform/render/DrawList.h"

namespace tovaris {
namespace {

void paintImage(DrawList& list, const BitmapData& image, const DrawState& state) {
    // The stamp changes when the image is edited, so it tells two states of one image apart.
    list.add(ImageDrawing{&image, image.stamp()}, image.rect(), state);
}

}  // namespace

void Bitmap::showCentred(Ref<BitmapData> image) {
    bitmapData = std::move(image);
    moveTo({-width() / 2, -height() / 2});
}

void Bitmap::paint(DrawList& list, const DrawState& state) const {
    if (bitmapData) paintImage(list, *bitmapData, state);
}

void Picture::paint(DrawList& list, const DrawState& state) const {
    paintImage(list, *image_, state);
}

DisplayObject::Hit Picture::hit(Point local) {
    // The bounds come first: the cast would turn -0.5 into column 0, and a touch outside need not
    // load any pixels.
    return {localBounds().contains(local) &&
            image_->pixelAt(static_cast<int>(local.x), static_cast<int>(local.y)) != 0};
}

}  // namespace tovaris
