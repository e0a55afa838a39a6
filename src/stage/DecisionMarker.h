#pragma once

#include <functional>

#include "platform/display/MovieClip.h"

namespace tovaris {

/// The circle that marks the player's answer in a room, the button that confirms it and the cross that
/// follows a wrong one.
class DecisionMarker {
public:
    /// Adds the three clips to the room, hidden. `onDecision` hears of a tap on the button.
    DecisionMarker(Sprite& room, std::function<void()> onDecision);

    /// Puts the circle on a point and the button on the first side where it fits. A circle that would cross
    /// the area is left as it is; one whose button fits nowhere is hidden.
    void place(Point at, const Rect& area);
    void hide();
    bool covers(Point point) const { return decisionCircleMC->hitTestPoint(point); }
    Point centre() const { return decisionCircleMC->position(); }

    void confirm();
    void startMiss();
    bool isShowingMiss() const { return failureAnimFlg; }
    /// One frame of the miss; true when it has just ended.
    bool stepMiss();

private:
    bool placeButton(const Rect& circle, const Rect& area);

    Ref<MovieClip> decisionCircleMC;
    Ref<MovieClip> decisionCircleButton;
    Ref<MovieClip> incorrectAnimMC;
    bool failureAnimFlg = false;
};

}  // namespace tovaris
