#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/WeakRef.h"
#include "platform/display/Sprite.h"

namespace tovaris {

class DepthManager;
class DummySprite;

/// Scrolls a masked container vertically under the finger, with a glide and a spring at either end.
/// Positions are fractions: 1 shows the start of the content and 0 its end.
class MyScroll {
public:
    /// Set the content's mask first.
    explicit MyScroll(Ref<Sprite> target);
    ~MyScroll();
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    /// Measures again after the content has changed.
    void checkMySize();
    void _start() { startFlg = true; }
    void _stop() { startFlg = false; }
    /// Once a frame.
    void play_loop();

    void OrderDepth(double percents);
    /// Content that fits the view counts as showing its start.
    double getNowPercent() const;
    bool isMoving() const;

    /// Attaches a mark that slides on a track, and step buttons when both are given.
    void toUseDepthMeter(Ref<Sprite> sign, Ref<Sprite> depthEventArea, Ref<Sprite> depthUe = nullptr,
                         Ref<Sprite> depthShita = nullptr);
    void toEjectDepthMeter();
    /// Lets a further object start and carry drags.
    void addRegistHandler(DisplayObject& obj);
    /// Unhooks the view from the content, the scene and the stage, and forgets its range and motion.
    void _remove();

    double MIN_HIT_SIZE = 0;  ///< The least height of the area that takes drags.
    bool isMinimum = false;   ///< The content is lower than that.

private:
    enum class Touch { RELEASED, PRESSED, DRAGGING };
    enum class Spring { NONE, TO_END, TO_START };

    void hookScene();
    void endTouchOn(DisplayObject& source, PointerEventType type);
    void press(double pointerY);
    void drag(double pointerY);
    void stopMotion();
    void startSpring();
    void glide();
    void _visibleCheck();

    Ref<Sprite> TargetContainer;
    Ref<DummySprite> tgHitArea;
    std::unique_ptr<DepthManager> depthManager;
    std::vector<WeakRef<DisplayObject>> handlers;
    std::vector<Connection> hooks;
    bool sceneHooked = false;
    bool startFlg = false;

    std::optional<Rect> viewArea;
    double MIN_Y = 0;  ///< The content's y when it shows its end.
    double MAX_Y = 0;  ///< The content's y when it shows its start.
    double TargetMementoY = 0;

    Touch mouseDownFlg = Touch::RELEASED;
    Spring zeroFlg = Spring::NONE;
    double click_Y = 0;        ///< The pointer at the press or the last drag step.
    double movementY = 0;      ///< The last drag step, positive upward.
    double loopMovementY = 0;  ///< Units a frame while released, positive downward.
};

}  // namespace tovaris
