/*
 * Puts a touch handler on a short timer and, when that fires, checks through weak pointers that
 * the object and its ancestors of that moment still exist, so that waiting keeps none of them
 * alive.
 */
#include "system/input/HandOver.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/display/Sprite.h"

namespace tovaris {

namespace {

constexpr double DELAY_MS = 1;

}  // namespace

void HandOver::schedule(const DisplayObject& obj, const TouchHandler& handler, const PointerEvent& event) {
    if (!handler) return;
    std::vector<std::weak_ptr<const void>> owners;
    for (const DisplayObject* node = &obj; node; node = node->parent()) owners.push_back(node->lifetime());

    // Timers that are no longer connected are swept out here, or the list would grow with every
    // touch.
    std::erase_if(timers, [](const Connection& timer) { return !timer.connected(); });
    timers.push_back(runtime().after(DELAY_MS, [owners = std::move(owners), handler, event] {
        if (std::ranges::none_of(owners, [](const auto& owner) { return owner.expired(); })) handler(event);
    }));
}

}  // namespace tovaris
