#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace tovaris {

class Stage;

// Turns one pointer, given in device pixels, into events on the overlay's and the stage's objects.
class PointerRouter {
public:
    PointerRouter(Stage& stage, Sprite& overlay) : stage_(stage), overlay_(overlay) {}

    void move(Point screen);
    void press(Point screen);
    void release(Point screen);
    // The pointer left the screen, or the finger was lifted.
    void leave();

    // Who would take a touch here; the stage if nobody else.
    Ref<DisplayObject> targetAt(Point screen) const;

private:
    using Path = std::vector<Ref<DisplayObject>>;  // a target and its ancestors, innermost first

    Path hover(Point screen);
    void roll(const Path& to);
    void bubble(PointerEventType type, const Path& path) const;
    PointerEvent eventFor(PointerEventType type, const Ref<DisplayObject>& target) const;

    Stage& stage_;
    Sprite& overlay_;
    Point screen_;
    std::vector<std::weak_ptr<DisplayObject>> hovered_;
    std::weak_ptr<DisplayObject> pressed_;
};

}  // namespace tovaris
