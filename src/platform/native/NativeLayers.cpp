/*
 * Keeps the overlay's children sorted by level: each view's level is remembered beside a weak
 * reference, and its place is worked out from the levels of the others.
 */
#include "platform/native/NativeLayers.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/display/Sprite.h"

namespace tovaris {

// Dropping the view's old entry along with the expired ones leaves one entry per view, so levelOf
// finds the new level.
void NativeLayers::add(const Ref<DisplayObject>& view, NativeLevel level) {
    std::erase_if(levels_, [&](const auto& entry) {
        const auto known = entry.first.lock();
        return !known || known == view;
    });
    levels_.emplace_back(view, level);

    Sprite& overlay = runtime_.overlay();
    // With an adView, a screen and an alert on the overlay, a new screen counts two and goes in at
    // index 2, under the alert.
    const auto below = std::ranges::count_if(overlay.children(), [&](const Ref<DisplayObject>& child) {
        return child != view && levelOf(*child) <= level;
    });
    overlay.addChildAt(view, static_cast<int>(below));
}

NativeLevel NativeLayers::levelOf(const DisplayObject& view) const {
    const auto found =
        std::ranges::find_if(levels_, [&](const auto& entry) { return entry.first.lock().get() == &view; });
    return found == levels_.end() ? NativeLevel::adView : found->second;
}

void addNativeView(const Ref<DisplayObject>& view, NativeLevel level) {
    runtime().service<NativeLayers>().add(view, level);
}

}  // namespace tovaris
