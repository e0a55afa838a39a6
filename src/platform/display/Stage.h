#pragma once

#include <cstdint>

#include "platform/DeviceProfile.h"
#include "platform/display/Sprite.h"

namespace tovaris {

class TextField;

enum class ScaleMode { noScale, showAll };
enum class StageQuality { low, high };

// The root of the game's display tree. It takes the touches that nothing else takes.
class Stage : public Sprite {
public:
    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 1120;

    explicit Stage(const DeviceProfile& device) : device_(device) {}

    // At 0 there are no ticks; timers, input and drawing go on.
    double frameRate = 30;
    std::uint32_t color = 0xffffff;
    ScaleMode scaleMode = ScaleMode::showAll;
    // Only recorded: the renderer has one quality.
    StageQuality quality = StageQuality::high;
    // The pointer's last position, in stage coordinates.
    Point mouse;
    // The input field that has the keyboard.
    std::weak_ptr<TextField> focus;

    // The screen's size in device pixels while not scaling, else the design size.
    int stageWidth() const { return scaleMode == ScaleMode::noScale ? device_.screenWidth : DESIGN_WIDTH; }
    int stageHeight() const { return scaleMode == ScaleMode::noScale ? device_.screenHeight : DESIGN_HEIGHT; }
    // From stage coordinates to device pixels.
    Matrix toScreen() const;

protected:
    bool isRoot() const override { return true; }

private:
    const DeviceProfile& device_;
};

}  // namespace tovaris
