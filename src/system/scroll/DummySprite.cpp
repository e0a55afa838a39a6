/*
 * Puts an invisible rectangle into its user as a child and as its hit area, and takes it out
 * again.
 */
#include "system/scroll/DummySprite.h"

#include "platform/display/Shape.h"

namespace tovaris {

void DummySprite::_start(Sprite& user, const Rect& area, int layerIndex) {
    addNew<Shape>(area, 0xffffff);
    visible = false;
    user.addChildAt(shared_from_this(), layerIndex);
    user.hitArea = shared_from_this();
}

void DummySprite::_remove() {
    Sprite* user = parent();
    if (!user) return;
    // A hit area that was set in its place meanwhile is left alone.
    if (user->hitArea.get() == this) user->hitArea = nullptr;
    removeChildren();
    removeFromParent();
}

}  // namespace tovaris
