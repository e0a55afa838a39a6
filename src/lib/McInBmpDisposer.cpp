/*
 * Empties a display tree depth first, so a container's children are handled before it is detached
 * itself.
 */
#include "lib/McInBmpDisposer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

namespace {

/// Children beyond this many stay attached, and end with their container.
constexpr int MAX_PASSES = 500;

}  // namespace

void McInBmpDisposer::deleteDisplayObject(DisplayObject& displayObject, bool parentDelete) const {
    if (auto* clip = dynamic_cast<MovieClip*>(&displayObject)) clip->stop();
    if (auto* container = dynamic_cast<Sprite*>(&displayObject)) {
        for (int pass = 0; pass < MAX_PASSES && container->numChildren() > 0; ++pass) {
            // The default parentDelete detaches the child, so front() is another one at the next
            // pass.
            deleteDisplayObject(*container->children().front());
        }
    } else if (auto* bitmap = dynamic_cast<Bitmap*>(&displayObject)) {
        if (bitmap->bitmapData && images == Images::FREE) bitmap->bitmapData->dispose();
        // Under KEEP only this reference goes, and the image lives on for its other holders.
        bitmap->bitmapData = nullptr;
    }
    if (parentDelete) displayObject.removeFromParent();
}

}  // namespace tovaris
