#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/display/Ref.h"

namespace tovaris {

class DisplayObject;
class Runtime;

// The window levels of a phone, lowest first. A native view lies above every view of a lower level, whichever
// opened first, as the system's own alert lies above everything an app shows.
enum class NativeLevel { adView, webView, screen, alert };

// Puts the native views on the runtime's overlay in the order of their levels.
class NativeLayers {
public:
    explicit NativeLayers(Runtime& runtime) : runtime_(runtime) {}

    // On top of its own level; a view that is on the overlay already moves there.
    void add(const Ref<DisplayObject>& view, NativeLevel level);
    // The level a view was added at; the lowest for one that never was.
    NativeLevel levelOf(const DisplayObject& view) const;

private:
    Runtime& runtime_;
    std::vector<std::pair<std::weak_ptr<DisplayObject>, NativeLevel>> levels_;
};

// The running runtime's.
void addNativeView(const Ref<DisplayObject>& view, NativeLevel level);

}  // namespace tovaris
