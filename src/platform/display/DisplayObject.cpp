/*
 * Places an object in the display tree and passes painting and touches down through it. Global
 * matrices are built by recursion, the parent's times the object's own. A container reaches a
 * child through hitFromParent and paintFromParent, which apply visibility, mask and placement
 * before handing over to the virtual hit or paint.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/Sprite.h"
#include "platform/render/DrawList.h"

namespace tovaris {
namespace {

// The mask's bounding box in the coordinates in which the masked object stands.
Rect maskBox(const DisplayObject& masked) {
    // The mask may stand anywhere in the tree, so its box goes up to global coordinates and down
    // again into those of the masked object's parent. Where there is no inverse, the identity
    // stands in.
    const Matrix toGlobal = masked.parent() ? masked.parent()->globalMatrix() : Matrix{};
    return (toGlobal.inverse().value_or(Matrix{}) * masked.mask()->globalMatrix())
        .apply(masked.mask()->localBounds());
}

}  // namespace

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

bool DisplayObject::onStage() const {
    return parent_ ? parent_->onStage() : isRoot();
}

bool DisplayObject::shown() const {
    return visible && (parent_ ? parent_->shown() : isRoot());
}

void DisplayObject::setWidth(double width) {
    // Measured on the unscaled bounds, so the previous scale does not matter: 50 wide and asked
    // for 100 gives scaleX 2. An empty object keeps its scale, which avoids a division by zero.
    if (const double own = localBounds().width; own > 0) scaleX = width / own;
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0) scaleY = height / own;
}

Matrix DisplayObject::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // Scales first, then rotates, then moves. With scaleX 2 and a rotation of 90, the local point
    // (1, 0) lands at (x, y + 2).
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalMatrix().inverse().value_or(Matrix{}).apply(global);
}

bool DisplayObject::hitTestPoint(Point global, bool byShape) const {
    if (!globalBounds().contains(global)) return false;
    // The cast is needed because hit hands out a mutable target; here only the touched flag is
    // read.
    return !byShape || const_cast<DisplayObject*>(this)->hit(globalToLocal(global)).touched;
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    // Unmarking the old mask before marking the new one keeps the mark when the same mask is set
    // again.
    if (mask_) mask_->isMask_ = false;
    mask_ = std::move(mask);
    if (mask_) mask_->isMask_ = true;
}

Connection DisplayObject::on(PointerEventType type, std::function<void(const PointerEvent&)> listener) {
    return pointerEvents_.connect([type, listener = std::move(listener)](const PointerEvent& event) {
        if (event.type == type) listener(event);
    });
}

std::weak_ptr<const void> DisplayObject::lifetime() const {
    // The object holds the lasting strong reference, so the weak ones handed out expire when it is
    // destroyed.
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

DisplayObject::Hit DisplayObject::hitFromParent(Point inParent) {
    if (!visible || isMask_ || (mask_ && !maskBox(*this).contains(inParent))) return {};
    // An object scaled to nothing has no inverse and cannot be touched.
    const auto inverse = matrix().inverse();
    return inverse ? hit(inverse->apply(inParent)) : Hit{};
}

void DisplayObject::paintFromParent(DrawList& list, const DrawState& parentState) const {
    if (!visible || isMask_ || alpha <= 0) return;
    // The mask's box is in the parent's coordinates, so it cuts the parent's state before this
    // object's matrix is applied.
    const Rect clip = mask_ ? parentState.clippedTo(maskBox(*this)).clip : parentState.clip;
    // Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25, and a value above 1 counts as
    // 1.
    paint(list, {parentState.matrix * matrix(), clip, parentState.alpha * std::min(alpha, 1.0),
                 parentState.color * colorTransform});
}

}  // namespace tovaris
