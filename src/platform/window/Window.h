#pragma once

#include <memory>
#include <string>

#include "platform/Desktop.h"
#include "platform/DeviceProfile.h"

namespace tovaris {

class BitmapData;
class Runtime;

// The game's window, and the loop that runs a runtime in it on the real clock. It must outlive that runtime.
class Window {
public:
    // Throws std::runtime_error if there is no display.
    Window(const std::string& title, const DeviceProfile& device);
    ~Window();

    // The real clipboard and browser.
    static std::unique_ptr<Desktop> makeDesktop();
    // A message box that waits for the player, where there is a display to show it on; otherwise nothing.
    static void tellPlayer(const std::string& title, const std::string& message);
    void setIcon(const BitmapData& icon);
    // Returns the exit code once the window was closed, the process was asked to end, or the game exited.
    int run(Runtime& runtime);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tovaris
