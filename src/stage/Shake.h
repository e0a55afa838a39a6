#pragma once

#include <array>

#include "platform/display/DisplayObject.h"

namespace tovaris {

/// The six-frame jolt that the resident, the talk window and the room share.
class Shake {
public:
    /// A shake that is under way just goes on.
    void start() { running = true; }
    bool isRunning() const { return running; }

    /// One frame of the shake, if it runs; the last one puts the object back home.
    void step(DisplayObject& object, Point home) {
        if (!running) return;
        object.moveTo({home.x + OFFSETS[count].x, home.y + OFFSETS[count].y});
        if (++count == OFFSETS.size()) *this = {};
    }

private:
    static constexpr std::array<Point, 6> OFFSETS{
        {{-3, -20}, {0.45, -8.5}, {4, 3}, {1, -7}, {0.5, -3.5}, {0, 0}}};

    bool running = false;
    std::size_t count = 0;
};

}  // namespace tovaris
