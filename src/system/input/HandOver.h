#pragma once

#include <vector>

#include "platform/Signal.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

/// Calls touch handlers just after their event has been delivered, in the order of the events.
class HandOver {
public:
    /// The call is dropped if `obj` or one of its present ancestors, among which the handler's owner is, has
    /// been destroyed by then. An empty handler is ignored.
    void schedule(const DisplayObject& obj, const TouchHandler& handler, const PointerEvent& event);

private:
    std::vector<Connection> timers;
};

}  // namespace tovaris
