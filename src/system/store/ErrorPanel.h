#pragma once

#include <functional>
#include <string>

#include "platform/Signal.h"
#include "platform/display/Ref.h"

namespace tovaris {

class Sprite;

// Covers the screen with a message for the rest of the run. It is built from shapes and text alone: it must
// show before anything else has started, and when the installed files are damaged.
class ErrorPanel {
public:
    ErrorPanel();

    // Replaces the message (markup) and the button; an empty label means no button.
    void show(const std::string& message, const std::string& buttonLabel, std::function<void()> action);

private:
    void addBackground(double width, double height);
    void addButton(const std::string& label, double top, std::function<void()> action);
    void raise();

    Ref<Sprite> panel;
    Connection click;
    Connection keepOnTop;
};

}  // namespace tovaris
