/*
 * Computes the value of a motion track at a frame by easing between the two keys around it.
 */
#include "platform/art/Symbol.h"

#include <algorithm>

namespace tovaris {
namespace {

double ease(Easing easing, double t) {
    const double left = 1 - t;
    switch (easing) {
        case Easing::linear: return t;
        case Easing::in: return t * t;
        case Easing::out: return 1 - left * left;
        case Easing::inout: return t * t * (3 - 2 * t);
        case Easing::back: return 1 - left * left * (2.7 * left - 1.7);  // a tenth too far, then home
        case Easing::hold: return 0;
    }
    return t;
}

}  // namespace

double MotionTrack::valueAt(int frame) const {
    // The first key after the frame. Before the first key its value holds, and from the last key
    // on that one's does; a track needs at least one key.
    const auto to = std::ranges::upper_bound(keys, frame, {}, &MotionKey::frame);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end() || from->frame == frame) return from->value;
    // With keys 0 at frame 10 and 100 at frame 20, eased `in`, frame 15 gives t = 0.5 and the
    // value 25.
    const double t = static_cast<double>(frame - from->frame) / (to->frame - from->frame);
    return from->value + (to->value - from->value) * ease(to->easing, t);
}

}  // namespace tovaris
