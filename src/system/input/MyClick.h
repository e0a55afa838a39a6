#pragma once

#include <vector>

#include "common/WeakRef.h"
#include "platform/display/MovieClip.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

/// One object's entry in the touch registry: its handlers, its press state and its pressed look.
class MyClick {
public:
    struct Handlers {
        TouchHandler press;
        TouchHandler release;
        TouchHandler drag;
        TouchHandler rollOut;
        TouchHandler rollOver;
        bool releaseNeedsPress = true;
        MovieClip* twoFrameLook = nullptr;  ///< The object itself, if it shows frame 2 while pressed.
    };

    MyClick(DisplayObject& target, HandOver& calls);
    MyClick(const MyClick&) = delete;
    MyClick& operator=(const MyClick&) = delete;

    /// Null once it has been destroyed.
    DisplayObject* object() const { return obj.get(); }
    bool isPressed() const { return down_flg; }
    bool isPointerOnShape() const;

    /// Ends a press and its look; true if there was one.
    bool endPress();
    void stopPoll() { poll.disconnect(); }
    void clearHandlers();
    void meidoChange(double lightness);

    Handlers handlers;
    double meido = 0;      ///< The lightness while pressed, from -1 (black) to 1 (white).
    double defMeido = 0;   ///< The lightness at rest.
    bool meido_change_ng;  ///< Never tinted.
    bool clickFlg = true;
    int key = 0;
    int key_sub = 0;

private:
    bool takesPresses() const;
    void onPress(const PointerEvent& event);
    void onRelease(const PointerEvent& event);
    void onRollOut(const PointerEvent& event);
    void startPoll(DisplayObject& pressed);
    void schedule(const TouchHandler& handler, const PointerEvent& event);

    WeakRef<DisplayObject> obj;
    HandOver& handOver;
    bool down_flg = false;
    std::vector<Connection> listeners;
    Connection poll;
};

}  // namespace tovaris
