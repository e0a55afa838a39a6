#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace tovaris {

// Shows an image of the cache, centred, in place of whatever its holder held.
class PictureSlot {
public:
    explicit PictureSlot(Sprite& holder) {
        holder.removeChildren();
        bitmap = holder.addNew<Bitmap>();
    }

    void show(Ref<BitmapData> picture) { bitmap->showCentred(std::move(picture)); }
    const Ref<BitmapData>& image() const { return bitmap->bitmapData; }

    // Teardown disposes every image that it meets, so this must come first.
    void release() { bitmap->bitmapData = nullptr; }

private:
    Ref<Bitmap> bitmap;
};

}  // namespace tovaris
