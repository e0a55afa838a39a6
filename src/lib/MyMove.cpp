/*
 * Advances one move by a frame at each play_loop call, with the running kind and its numbers held
 * in a variant. Each setter records the object, its end points and the end function through begin,
 * then stores the motion. When a step reports that the move is over, the object is put on the end
 * point, the state is cleared and the end function runs last.
 */
#include "lib/MyMove.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Main.h"
#include "lib/SoundMaster.h"

namespace tovaris {

namespace {

constexpr double GRAVITY = 2.5;
constexpr double AIR_RESISTANCE = 0.99;
constexpr double BOUNCE = 0.4;
constexpr int BOUNCE_MAX = 4;

}  // namespace

void MyMove::begin(DisplayObject& move, Point end, EndFunction onEnd) {
    moveMC = WeakRef(move);
    moveStartPos = move.position();
    moveEndPos = end;
    endFunction = std::move(onEnd);
}

void MyMove::moveSet(DisplayObject& move, double endPosX, double endPosY, double speed, EndFunction onEnd) {
    begin(move, {endPosX, endPosY}, std::move(onEnd));
    const double distance = std::hypot(endPosX - move.x, endPosY - move.y);
    motion = Glide{speed, distance, distance};
}

void MyMove::moveSetGravity(DisplayObject& move, double endPosX, double endPosY, std::string se, double speed,
                            EndFunction onEnd) {
    begin(move, {endPosX, endPosY}, std::move(onEnd));
    if (moveStartPos == moveEndPos) return _remove();
    // If both coordinates differ, the fall runs along y, and x changes only when the end point is
    // set.
    const bool vertical = move.y != endPosY;
    const auto axis = vertical ? &DisplayObject::y : &DisplayObject::x;
    const double ground = vertical ? endPosY : endPosX;
    motion = Fall{axis, ground < move.*axis ? -1.0 : 1.0, move.*axis, ground, speed, std::move(se)};
}

void MyMove::moveRotationSet(DisplayObject& move, double rotationPlus, double time, EndFunction onEnd) {
    begin(move, move.position(), std::move(onEnd));
    // At least one step, so a time of zero does not divide by zero below.
    const int steps = std::max(1, static_cast<int>(time * Main::getInstance()->fps));
    motion = Turn{move.rotation + rotationPlus, rotationPlus / steps, steps};
}

void MyMove::play_loop() {
    if (!moveMC) return _remove();
    if (std::visit([this](auto& current) { return step(current); }, motion)) return;
    const EndFunction onEnd = std::move(endFunction);  // It may start the next move.
    moveAllStop();
    if (onEnd) onEnd();
}

bool MyMove::step(Glide& glide) {
    // With speed 0.8 and a distance of 100, 80 is left after one frame and 64 after two; below 1
    // the glide ends.
    glide.moveDis *= glide.moveSpeed;
    if (glide.moveDis < 1) return false;
    const double left = glide.moveDis / glide.moveDisMax;
    moveMC->moveTo(
        {std::lerp(moveEndPos.x, moveStartPos.x, left), std::lerp(moveEndPos.y, moveStartPos.y, left)});
    return true;
}

bool MyMove::step(Fall& fall) {
    const double before = fall.prePos;
    fall.fallSpeed = fall.fallSpeed * AIR_RESISTANCE + GRAVITY;
    fall.prePos += fall.direction * fall.fallSpeed;
    // A rebound has negative speed and is not taken for a landing.
    if (fall.fallSpeed > 0 && fall.direction * (fall.prePos - fall.zimenPos) > 0) {
        fall.prePos = fall.zimenPos;
        fall.fallSpeed *= -BOUNCE;
        Main::getInstance()->soundMaster->playSE(fall.seStrTag + "_" + std::to_string(++fall.bounceNum));
    }
    moveMC.get()->*fall.axis = fall.prePos;
    // A rebound too weak to leave the ground also ends the fall: a speed of -2 becomes -2 * 0.99 +
    // 2.5 = 0.52, which lands again without having moved.
    return fall.prePos != before && fall.bounceNum < BOUNCE_MAX;
}

bool MyMove::step(Turn& turn) {
    moveEndPos = moveMC->position();  // A turn leaves the position to others.
    // Counted back from the end angle, so the last step, with none left, lands on it exactly.
    moveMC->rotation = turn.endRotation - turn.rotationSpeed * --turn.stepsLeft;
    return turn.stepsLeft > 0;
}

void MyMove::moveAllStop() {
    if (moveMC) moveMC->moveTo(moveEndPos);
    _remove();
}

void MyMove::_remove() {
    moveMC = {};
    motion = std::monostate{};
    endFunction = nullptr;
}

}  // namespace tovaris
