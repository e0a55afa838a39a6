#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/PointerEvent.h"

namespace tovaris {

class HandOver;
class MovieClip;
class MyClick;
class Sprite;

using TouchHandler = std::function<void(const PointerEvent&)>;

/// The registry of touch handlers: one entry per display object, which it does not keep alive.
///
/// Handlers run 1 ms after their event, never inside it, and not at all once the object or one of its
/// ancestors has been destroyed; so a handler may capture any of those. Drag handlers run on the tick.
class MyClickManager {
public:
    /// `downMeido` is the lightness of a pressed object: -0.3 shows it at 70 %.
    explicit MyClickManager(double downMeido = 0);
    ~MyClickManager();

    // Of these four, an object's first registration wins.

    /// Click: a release over the object after a press on it.
    void addEventListener(DisplayObject& obj, TouchHandler func1);
    /// A click on a clip that shows frame 2 while pressed.
    void addEventListener2(MovieClip& obj, TouchHandler func1);
    void addEventListenerDown(DisplayObject& obj, TouchHandler func1);
    /// `func1` on press, `func2` on release.
    void addEventListenerDownUp(DisplayObject& obj, TouchHandler func1, TouchHandler func2);

    /// Any release over the object, wherever it was pressed.
    void addEventListenerUP(DisplayObject& obj, TouchHandler func1);
    /// Drag: every frame on which the pressed pointer is off the press point. The object is never tinted.
    void addEventListenerMove(DisplayObject& obj, TouchHandler func1);
    /// The pressed pointer left an object that also has a press or release handler.
    void addEventListenerOut(DisplayObject& obj, TouchHandler func1);
    void addEventListenerOver(DisplayObject& obj, TouchHandler func1);

    void removeEventListener(const DisplayObject& obj);
    /// Removes the entries of everything now under `target`. Its own entry loses its handlers but stays.
    void removeEventListenerAll(const Sprite& target);
    /// Whether the object has an entry.
    bool hitCheck(const DisplayObject& obj) const { return find(obj) != nullptr; }

    // Keys tell like objects apart. The getters read the key of the event's target, 0 if it has none.
    void setKey(DisplayObject& obj, int key);
    void setKeySUB(DisplayObject& obj, int key);
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    // These do nothing for an object without an entry.
    void setDownMeido(const DisplayObject& obj, double meido);
    void setDefaultMeido(const DisplayObject& obj, double meido);
    void setClickFlg(const DisplayObject& obj, bool clickFlg);
    std::optional<bool> getClickFlg(const DisplayObject& obj) const;
    /// Ends a press without calling a handler; true if there was one.
    bool downCancel(const DisplayObject& obj);
    /// Pressed, with the pointer on its shape.
    bool is_down(const DisplayObject& obj) const;
    /// The first object that counts as pressed although the pointer is not on it.
    DisplayObject* searchUpErrorMC() const;

    /// Stops every drag until its next press.
    void moveTimerStopAll();

private:
    MyClick* find(const DisplayObject& obj) const;
    MyClick& entry(DisplayObject& obj);

    double commonDownMeido;
    std::unique_ptr<HandOver> handOver;
    std::vector<std::unique_ptr<MyClick>> myClickArr;
};

}  // namespace tovaris
