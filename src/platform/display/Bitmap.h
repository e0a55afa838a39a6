#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace tovaris {

// Shows an image, smoothed, with its top left corner at the origin. Touches hit its whole rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> image = nullptr) : bitmapData(std::move(image)) {}

    Ref<BitmapData> bitmapData;  // may be none

    // Shows the image with its centre on the parent's origin.
    void showCentred(Ref<BitmapData> image);

    Rect localBounds() const override { return bitmapData ? bitmapData->rect() : Rect{}; }
    void paint(DrawList& list, const DrawState& state) const override;
    Hit hit(Point local) override { return {localBounds().contains(local)}; }
};

// A baked drawing inside a clip. Its pixels are the library's, and touches hit it where it is not clear.
class Picture : public DisplayObject {
public:
    explicit Picture(Ref<BitmapData> image) : image_(std::move(image)) {}

    Rect localBounds() const override { return image_->rect(); }
    void paint(DrawList& list, const DrawState& state) const override;
    Hit hit(Point local) override;

private:
    Ref<BitmapData> image_;
};

}  // namespace tovaris
