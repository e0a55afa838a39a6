/*
 * Handles the player's answer with three clips in the room: a circle, its confirm button and a
 * cross. place sets the circle on a point and looks for a side with room for the button, whose tap
 * calls onDecision. confirm then plays the circle and hides the button. For a wrong answer
 * startMiss starts the cross, and stepMiss has to be called each frame until it returns true.
 */
#include "stage/DecisionMarker.h"

#include "Main.h"
#include "common/Parking.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/game/IncorrectAnimMC.h"
#include "system/input/MyClickManager.h"

namespace tovaris {
namespace {

// Touching edges count as inside.
bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Rect centredOn(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// covers() does not check visibility itself, so the clip is moved away as well as hidden.
void park(DisplayObject& object) {
    object.visible = false;
    object.moveTo({PARKED_X, PARKED_X});
}

}  // namespace

DecisionMarker::DecisionMarker(Sprite& room, std::function<void()> onDecision)
    : decisionCircleMC(room.addNew<MovieClip>("game/DecisionCircleMC")),
      decisionCircleButton(room.addNew<MovieClip>("game/DecisionCircleButton")),
      incorrectAnimMC(room.addNew<IncorrectAnimMC>()) {
    decisionCircleMC->name = "decisionCircleMC";
    decisionCircleButton->name = "decisionCircleButton";
    for (const auto& clip : {decisionCircleMC, decisionCircleButton, incorrectAnimMC}) {
        Tutility::_stopAllClips(*clip);
        // Only the button takes input; the circle and the cross let it be.
        Tutility::toEnabled(*clip, clip == decisionCircleButton);
        park(*clip);
    }
    // The listener keeps the callback, so whatever that refers to must live as long as the
    // listener does.
    Main::getInstance()->myClickManager->addEventListener(
        *decisionCircleButton, [onDecision = std::move(onDecision)](const PointerEvent&) { onDecision(); });
}

void DecisionMarker::place(Point at, const Rect& area) {
    const Rect circle = centredOn(at, decisionCircleMC->width(), decisionCircleMC->height());
    if (!liesWithin(circle, area)) return;
    if (!placeButton(circle, area)) return hide();

    // Rewinds the circle, which an earlier confirm may have left in mid-animation.
    decisionCircleMC->gotoAndStop(1);
    decisionCircleMC->moveTo(at);
    // The cross goes along now because startMiss does not position it.
    incorrectAnimMC->moveTo(at);
    decisionCircleMC->visible = decisionCircleButton->visible = true;
}

bool DecisionMarker::placeButton(const Rect& circle, const Rect& area) {
    // The button has a frame for each side, drawn outwards from its origin: above, below, left, right.
    constexpr Point SIDES[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    // Frames count from 1 in the order of SIDES, so the two must stay in step. The size is read
    // after the frame is set, since each frame has its own drawing.
    int frame = 0;
    for (const Point side : SIDES) {
        decisionCircleButton->gotoAndStop(++frame);
        const auto outwards = [side](Point from, double width, double height) {
            return Point{from.x + side.x * width / 2, from.y + side.y * height / 2};
        };
        const double width = decisionCircleButton->width();
        const double height = decisionCircleButton->height();
        // The origin is the middle of the circle's edge on that side, and the button's centre lies
        // half a button further out. For a 40 by 40 circle at (100, 100) and a 60 by 30 button
        // above it, the origin is (100, 80) and the button covers (70, 50) to (130, 80).
        const Point origin = outwards(circle.centre(), circle.width, circle.height);
        if (!liesWithin(centredOn(outwards(origin, width, height), width, height), area)) continue;
        decisionCircleButton->moveTo(origin);
        return true;
    }
    return false;
}

void DecisionMarker::hide() {
    park(*decisionCircleMC);
    park(*decisionCircleButton);
    incorrectAnimMC->x = PARKED_X;
}

void DecisionMarker::confirm() {
    Tutility::_playAllClips(*decisionCircleMC);
    decisionCircleButton->visible = false;
}

void DecisionMarker::startMiss() {
    incorrectAnimMC->visible = true;
    // Back to the first frame, so that a second miss plays from its start.
    incorrectAnimMC->gotoAndStop(1);
    Tutility::_playAllClips(*incorrectAnimMC);
    failureAnimFlg = true;
}

bool DecisionMarker::stepMiss() {
    if (incorrectAnimMC->currentFrameLabel() == "SE_FAILURE") {
        Main::getInstance()->soundMaster->playSE("SE_FAILURE");
    }
    if (incorrectAnimMC->currentFrame() < incorrectAnimMC->totalFrames()) return false;
    // Cleared on the last frame, so isShowingMiss turns false in the same call that returns true.
    failureAnimFlg = false;
    Tutility::_stopAllClips(*decisionCircleMC);
    park(*decisionCircleMC);
    return true;
}

}  // namespace tovaris
