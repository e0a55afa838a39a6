#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/input/MyClickManager.h"

namespace tovaris {

class Main;

/// Makes clips into buttons that shrink while pressed, call their handler on release and then play a sound.
/// A press within 100 ms of the last accepted one, or of the registration, is ignored.
class ButtonManager {
public:
    static constexpr int NO_KEY = 99999;
    static constexpr double PRESS_SCALE = 0.9;  ///< How far the buttons of the game shrink.

    ButtonManager();

    /// The button takes touches over a rectangle of its own size **centred on its origin**, and on its art.
    void addEventListenerDownUp(Sprite& buttonMC, TouchHandler function, double scale = 1, int key = NO_KEY);
    /// The same with the rectangle standing on the origin.
    void addEventListenerDownStandard(Sprite& buttonMC, TouchHandler function, double scale = 1,
                                      int key = NO_KEY);
    /// The same with the rectangle hanging from the origin.
    void addEventListenerUpStandard(Sprite& buttonMC, TouchHandler function, double scale = 1,
                                    int key = NO_KEY);

    /// Without a name: the standard sound. The empty name is silence.
    void changeSoundEfect(const Sprite& buttonMC, const std::optional<std::string>& se = std::nullopt);
    void setStandardSeStr(std::string str) { standardSeStr = std::move(str); }
    /// The length in milliseconds of the last accepted press; 0 while it lasts.
    std::optional<std::int64_t> getTimeSa(const Sprite& buttonMC) const;

    void removeEventListenerAll();
    void removeEventListenerSingle(const Sprite& targetMC);

private:
    struct Button;

    void add(Sprite& buttonMC, TouchHandler function, double scale, int key, double shareAboveOrigin);
    std::shared_ptr<Button> find(const Sprite& buttonMC) const;
    void press(const Sprite& buttonMC);
    void release(const Sprite& buttonMC, const PointerEvent& event);
    void rollOut(const Sprite& buttonMC);

    Main* main;
    std::vector<std::shared_ptr<Button>> buttons;
    std::string standardSeStr = "SE_BUTTON";
};

}  // namespace tovaris
