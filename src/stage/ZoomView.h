#pragma once

#include <functional>

#include "platform/display/MovieClip.h"

namespace tovaris {

/// A close-up of one part of a room, with the spot that opens it and its own close button.
class ZoomView {
public:
    /// Hears of a touch that asks to open (true) or close (false) the view.
    using Request = std::function<void(bool open)>;

    ZoomView(Ref<MovieClip> view, const Ref<MovieClip>& spot, const Request& onRequest);

    void setOpen(bool open);
    bool isOpen() const { return kakudaiPop->visible; }
    /// Whether a point of the stage lies in the part of the open view where taps count.
    bool takesTapAt(Point point) const { return touchHitAreaMC->hitTestPoint(point); }

private:
    Ref<MovieClip> kakudaiPop;
    Ref<MovieClip> touchHitAreaMC;
};

}  // namespace tovaris
