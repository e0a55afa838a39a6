#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace tovaris {

// A plain container. It owns its children; a removed child lives until the running handler has returned.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    // Off: a touch on a child is a touch on this object.
    bool mouseChildren = true;
    // Stands for the container's own shape in hit tests, even while hidden. Children still take their
    // touches.
    Ref<DisplayObject> hitArea;
    // Shows only this part of the content, in the container's own coordinates.
    std::optional<Rect> clipRect;

    // Adding takes the child from its old parent; adding a present child raises it to the top.
    void addChild(Ref<DisplayObject> child);
    void addChildAt(Ref<DisplayObject> child, int index);
    template <class T, class... Args>
    Ref<T> addNew(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    void removeChild(DisplayObject& child);  // nothing if it is no child
    void removeChildren();

    const std::vector<Ref<DisplayObject>>& children() const { return children_; }  // bottom first
    int numChildren() const { return static_cast<int>(children_.size()); }
    int childIndex(const DisplayObject& child) const;  // -1 if it is no child
    Ref<DisplayObject> findChild(std::string_view childName) const;
    // True for itself and for every descendant.
    bool contains(const DisplayObject& object) const;

    Rect localBounds() const override;
    void paint(DrawList& list, const DrawState& state) const override;
    Hit hit(Point local) override;

private:
    std::vector<Ref<DisplayObject>> children_;
};

}  // namespace tovaris
