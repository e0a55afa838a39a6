#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/native/NativeLayers.h"

namespace tovaris {

// Device pixels to a unit of a drawing that has the stage's size and is fitted to the screen.
double nativeScale();

// A drawing of the stage's size that covers the whole screen, and takes every touch, while this object lives.
class NativeScreen {
public:
    NativeScreen(std::string_view symbol, double backdropOpacity, NativeLevel level = NativeLevel::screen);
    ~NativeScreen();
    NativeScreen(const NativeScreen&) = delete;
    NativeScreen& operator=(const NativeScreen&) = delete;

    MovieClip& drawing() const { return *drawing_; }
    // The action may destroy the screen.
    void onTap(std::string_view button, std::function<void()> action);

private:
    Ref<Sprite> root_;
    Ref<MovieClip> drawing_;
    std::vector<Connection> taps_;
};

// The system's request for a permission, above every view of the app. Its buttons are named "alertAllow"
// and "alertDeny".
class PermissionAlert {
public:
    // Does nothing while an earlier question is still open.
    void ask(std::string_view title, std::string_view message,
             const std::function<void(bool allowed)>& answer);

private:
    std::unique_ptr<NativeScreen> screen_;
};

}  // namespace tovaris
