/*
 * Holds an ordered list of children and answers for them in painting, bounds and touches. Later
 * children are painted over earlier ones, so touches are tried from the end of the list. The list
 * owns the children while each child points back plainly, so adding, removing and destruction must
 * keep both sides in step.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/render/DrawList.h"

namespace tovaris {

Sprite::~Sprite() {
    // A child can outlive its parent through other references and must not keep a dangling
    // pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child) throw std::logic_error("no object to add to " + name);
    // The old place is given up before the index is used, so it counts without the child: in A, B,
    // C, adding A at 2 gives B, C, A. The parameter's own reference keeps the child alive
    // meanwhile.
    if (child->parent_) std::erase(child->parent_->children_, child);
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Sprite::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0) return;
    child.parent_ = nullptr;
    // Moving the reference out leaves an empty slot, which the next line takes away by index.
    runtime().releaseLater(std::move(children_[index]));
    children_.erase(children_.begin() + index);
}

void Sprite::removeChildren() {
    while (!children_.empty()) removeChild(*children_.front());
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ref<DisplayObject> Sprite::findChild(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

Rect Sprite::localBounds() const {
    Rect all;
    for (const auto& child : children_) all = all.united(child->bounds());
    return clipRect ? all.intersected(*clipRect) : all;
}

void Sprite::paint(DrawList& list, const DrawState& state) const {
    const DrawState inside = clipRect ? state.clippedTo(*clipRect) : state;
    for (const auto& child : children_) child->paintFromParent(list, inside);
}

DisplayObject::Hit Sprite::hit(Point local) {
    if (clipRect && !clipRect->contains(local)) return {};
    bool touched = false;
    for (const auto& child : children_ | std::views::reverse) {
        const Hit below = child->hitFromParent(local);
        // A touched child without a target does not end the search, since a sibling below may
        // still take the touch. If none does, the touch falls to this sprite.
        if (below.target && mouseChildren) return below;
        touched = touched || below.touched;
        // When children cannot be targets, one touched child settles the answer.
        if (touched && !mouseChildren) break;
    }
    // The hit area replaces what the children reported, though a child that took the touch has
    // already been returned. It may stand elsewhere in the tree, hence the global point.
    if (hitArea) touched = hitArea->hitTestPoint(localToGlobal(local), true);
    return {touched, touched && mouseEnabled ? this : nullptr};
}

}  // namespace tovaris
