#pragma once

#include "platform/display/Sprite.h"

namespace tovaris {

/// An unseen rectangle over which its user takes touches, whatever the user draws.
class DummySprite : public Sprite {
public:
    void _start(Sprite& user, const Rect& area = {-100, -100, 840, 1160}, int layerIndex = 0);
    void _remove();
};

}  // namespace tovaris
