#pragma once

#include <functional>
#include <string>
#include <variant>

#include "common/WeakRef.h"
#include "platform/display/DisplayObject.h"

namespace tovaris {

/// Moves one display object, which it does not keep alive. The owner calls `play_loop` once a frame.
/// Starting a move replaces the running one, whose end function is then never called.
class MyMove {
public:
    using EndFunction = std::function<void()>;

    /// Glides in a straight line; `speed` is the share of the way that is left after each frame.
    void moveSet(DisplayObject& move, double endPosX, double endPosY, double speed = 0.8,
                 EndFunction onEnd = {});
    /// Falls along one axis and bounces; bounce n plays the sound `se` + "_" + n.
    void moveSetGravity(DisplayObject& move, double endPosX, double endPosY, std::string se, double speed = 5,
                        EndFunction onEnd = {});
    /// Turns evenly by `rotationPlus` degrees in `time` seconds.
    void moveRotationSet(DisplayObject& move, double rotationPlus, double time = 0.5, EndFunction onEnd = {});

    void play_loop();

    /// 0 idle, 1 gliding, 2 falling, 3 turning.
    int getMoveFlg() const { return static_cast<int>(motion.index()); }
    bool isMoving() const { return getMoveFlg() != 0; }

    /// Puts the object on the end point without calling the end function.
    void moveAllStop();
    /// Forgets the move, leaving the object where it is.
    void _remove();

private:
    struct Glide {
        double moveSpeed;
        double moveDis;
        double moveDisMax;
    };
    struct Fall {
        double DisplayObject::*axis;
        double direction;  ///< 1 or -1 along the axis.
        double prePos;
        double zimenPos;  ///< The ground.
        double fallSpeed;
        std::string seStrTag;
        int bounceNum = 0;
    };
    struct Turn {
        double endRotation;
        double rotationSpeed;
        int stepsLeft;
    };

    void begin(DisplayObject& move, Point end, EndFunction onEnd);
    // Each answers whether the move goes on.
    bool step(std::monostate) { return false; }
    bool step(Glide& glide);
    bool step(Fall& fall);
    bool step(Turn& turn);

    WeakRef<DisplayObject> moveMC;
    std::variant<std::monostate, Glide, Fall, Turn> motion;
    Point moveStartPos;
    Point moveEndPos;
    EndFunction endFunction;
};

}  // namespace tovaris
