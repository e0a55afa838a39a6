/*
 * Pointer events move the content directly, while play_loop, once a frame, lets it glide on and
 * springs it back after the release. The two halves meet in mouseDownFlg and loopMovementY: drag
 * leaves its last step there as a speed, and a release changes nothing but the flag. checkMySize
 * sets the range from MIN_Y to MAX_Y on which the spring, the fraction and the mark depend, so it
 * has to run again when the content or its mask changes.
 */
#include "system/scroll/MyScroll.h"

#include <algorithm>
#include <cmath>

#include "lib/Utility.h"
#include "platform/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "system/scene/IFScene.h"
#include "system/scroll/DepthManager.h"
#include "system/scroll/DummySprite.h"

namespace tovaris {

namespace {

constexpr double DRAG_THRESHOLD = 11;
constexpr double FRICTION = 0.92;
// A glide of 20 units a frame falls below this after 56 frames of FRICTION, if it meets no end
// before.
constexpr double SLOWEST_GLIDE = 0.2;
constexpr double SPRING_SHARE = 1.0 / 8;
constexpr double NOTICEABLE_SPEED = 5;

}  // namespace

MyScroll::MyScroll(Ref<Sprite> target)
    : TargetContainer(std::move(target)), tgHitArea(std::make_shared<DummySprite>()) {
    addRegistHandler(*TargetContainer);
    endTouchOn(runtime().stage(), PointerEventType::leave);
    checkMySize();
}

MyScroll::~MyScroll() = default;

void MyScroll::addRegistHandler(DisplayObject& obj) {
    // Registered twice, an object would deliver each move twice, and the second, with a step of 0,
    // would wipe the speed kept for the glide.
    if (std::ranges::count(handlers, &obj, &WeakRef<DisplayObject>::get) > 0) return;
    handlers.emplace_back(obj);
    hooks.push_back(
        obj.on(PointerEventType::press, [this](const PointerEvent& event) { press(event.stage.y); }));
    hooks.push_back(
        obj.on(PointerEventType::move, [this](const PointerEvent& event) { drag(event.stage.y); }));
    endTouchOn(obj, PointerEventType::release);
    endTouchOn(obj, PointerEventType::rollOut);
}

// Done at the first press: a dialog builds its view before it is itself placed in the scene.
void MyScroll::hookScene() {
    // Without a scene above the content nothing is hooked, and the next press looks again.
    for (Sprite* node = TargetContainer.get(); node && !sceneHooked; node = node->parent()) {
        if (!dynamic_cast<IFScene*>(node)) continue;
        endTouchOn(*node, PointerEventType::release);
        endTouchOn(*node, PointerEventType::rollOut);
        sceneHooked = true;
    }
}

void MyScroll::endTouchOn(DisplayObject& source, PointerEventType type) {
    hooks.push_back(source.on(type, [this](const PointerEvent&) { mouseDownFlg = Touch::RELEASED; }));
}

void MyScroll::checkMySize() {
    Sprite& content = *TargetContainer;
    // The old rectangle goes first, so that the content is measured without it.
    tgHitArea->_remove();
    Rect area = content.localBounds();
    // MIN_HIT_SIZE is still 0 when the constructor measures, so a new value takes effect at the
    // next call.
    isMinimum = area.height < MIN_HIT_SIZE;
    area.height = std::max(area.height, MIN_HIT_SIZE);
    tgHitArea->_start(content, area);

    const Rect bounds = content.bounds();
    viewArea = content.mask() ? std::optional(content.mask()->bounds()) : std::nullopt;
    const Rect view = viewArea.value_or(Rect{content.x, content.y, 0, 0});
    MIN_Y = view.bottom() - Utility::_abs2pt(bounds.bottom(), content.y);
    MAX_Y = view.y + Utility::_abs2pt(bounds.y, content.y);
    // Content lower than its view would get its end position below its start. The range shrinks to
    // the present y, and the spring then brings the content back there after a drag.
    if (MAX_Y < MIN_Y) MIN_Y = MAX_Y = content.y;
}

void MyScroll::press(double pointerY) {
    // A repeated press before the drag begins must not shift the point from which the threshold is
    // measured.
    if (mouseDownFlg == Touch::PRESSED) return;
    hookScene();
    stopMotion();
    movementY = 0;
    click_Y = pointerY;
    mouseDownFlg = Touch::PRESSED;
}

void MyScroll::drag(double pointerY) {
    const double step = click_Y - pointerY;
    // Until the drag begins click_Y stays at the press, so slow moves add up. After a press at
    // 300, a pointer at 290 does nothing; at 289 the step is 11, and the content moves up by all
    // 11 at once.
    if (mouseDownFlg == Touch::PRESSED && std::abs(step) >= DRAG_THRESHOLD) mouseDownFlg = Touch::DRAGGING;
    if (mouseDownFlg != Touch::DRAGGING) return;
    TargetContainer->y -= step;
    movementY = step;
    loopMovementY = -step;
    click_Y = pointerY;
}

void MyScroll::stopMotion() {
    loopMovementY = 0;
    zeroFlg = Spring::NONE;
}

void MyScroll::play_loop() {
    // Before _start() there is no glide or spring, though a drag still moves the content.
    if (!startFlg) return;
    if (mouseDownFlg == Touch::RELEASED) {
        if (zeroFlg == Spring::NONE) startSpring();
        if (loopMovementY != 0) glide();
    }
    _visibleCheck();
    if (depthManager) depthManager->synchroDepth(getNowPercent());
}

// Beyond an end, the pull replaces whatever speed was left. With MAX_Y at 0 and y at 80, back is
// -80 and the pull -10 a frame. Shrinking by FRICTION it could still cover 115, enough to reach
// the end.
void MyScroll::startSpring() {
    const double y = TargetContainer->y;
    const double back = std::clamp(y, MIN_Y, MAX_Y) - y;
    if (back == 0) return;
    loopMovementY = back * SPRING_SHARE;
    zeroFlg = back > 0 ? Spring::TO_END : Spring::TO_START;
}

void MyScroll::glide() {
    loopMovementY *= FRICTION;
    // After a slow release the pull is worked out afresh each frame, so the content eases in and does not
    // snap.
    if (std::abs(movementY) < 1) {
        movementY = 0;
        zeroFlg = Spring::NONE;
    }
    if (std::abs(loopMovementY) < SLOWEST_GLIDE) stopMotion();

    double& y = TargetContainer->y;
    y += loopMovementY;
    // A step may carry the content past the end it is pulled to, so it is set exactly on that end.
    if ((zeroFlg == Spring::TO_START && y <= MAX_Y) || (zeroFlg == Spring::TO_END && y >= MIN_Y)) {
        y = zeroFlg == Spring::TO_START ? MAX_Y : MIN_Y;
        stopMotion();
    }
}

void MyScroll::_visibleCheck() {
    if (!viewArea || TargetContainer->y == TargetMementoY) return;
    TargetMementoY = TargetContainer->y;
    for (const auto& child : TargetContainer->children()) {
        // Other children keep their visibility; the hit area, for one, must stay unseen.
        if (!dynamic_cast<MovieClip*>(child.get())) continue;
        // A clip's origin may lie anywhere in it, so its whole height is allowed on either side.
        const double top = child->y + TargetMementoY;
        const double height = child->height();
        child->visible = top + height >= viewArea->y && top - height <= viewArea->bottom();
    }
}

// The fraction is not clamped here, so callers keep it between 0 and 1. The mark is placed at
// once, because play_loop may be stopped.
void MyScroll::OrderDepth(double percents) {
    TargetContainer->y = std::lerp(MIN_Y, MAX_Y, percents);
    if (depthManager) depthManager->synchroDepth(getNowPercent());
}

double MyScroll::getNowPercent() const {
    // An empty range would divide by zero.
    if (MAX_Y == MIN_Y) return 1;
    return std::clamp((TargetContainer->y - MIN_Y) / (MAX_Y - MIN_Y), 0.0, 1.0);
}

bool MyScroll::isMoving() const {
    return std::abs(loopMovementY) > NOTICEABLE_SPEED || std::abs(movementY) > NOTICEABLE_SPEED;
}

void MyScroll::toUseDepthMeter(Ref<Sprite> sign, Ref<Sprite> depthEventArea, Ref<Sprite> depthUe,
                               Ref<Sprite> depthShita) {
    // An earlier mark has to leave the touch registry before it is replaced.
    toEjectDepthMeter();
    depthManager = std::make_unique<DepthManager>(*this, std::move(sign), std::move(depthEventArea));
    if (depthUe && depthShita) depthManager->addUpDownBtn(std::move(depthUe), std::move(depthShita));
}

void MyScroll::toEjectDepthMeter() {
    if (depthManager) depthManager->_remove();
    depthManager.reset();
}

void MyScroll::_remove() {
    _stop();
    tgHitArea->_remove();
    mouseDownFlg = Touch::RELEASED;
    stopMotion();
    movementY = 0;
    MIN_Y = MAX_Y = 0;
    toEjectDepthMeter();
    hooks.clear();
    handlers.clear();
}

}  // namespace tovaris
