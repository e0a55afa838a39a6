#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Ref.h"

namespace tovaris {

class DrawList;
class Sprite;
struct DrawState;

// A node of the display tree. "Global" coordinates are the stage's (under the overlay: device pixels).
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    // Whether the object itself can be the target of a touch. Bitmaps and shapes never are: their parent is.
    bool mouseEnabled = true;

    Point position() const { return {x, y}; }
    void moveTo(Point to) { x = to.x, y = to.y; }

    Sprite* parent() const { return parent_; }
    void removeFromParent();
    // Attached under the stage or the overlay.
    bool onStage() const;
    // On stage, and neither it nor an ancestor hidden.
    bool shown() const;

    // Bounds include hidden children, and are cut by a clip rectangle but not by a mask.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return matrix().apply(localBounds()); }  // in the parent's coordinates
    Rect globalBounds() const { return globalMatrix().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    // These scale the object (a text field is resized instead).
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const;
    // Whether a global point lies in the bounding box or, with `byShape`, on what is drawn.
    bool hitTestPoint(Point global, bool byShape = false) const;

    // Shows, and lets touches reach, only what lies in the mask's bounding box. The mask is not drawn.
    void setMask(Ref<DisplayObject> mask);
    const Ref<DisplayObject>& mask() const { return mask_; }

    Connection on(PointerEventType type, std::function<void(const PointerEvent&)> listener);
    void dispatch(const PointerEvent& event) { pointerEvents_.emit(event); }

    // Expires with the object. Unlike weak_from_this it may be taken in a constructor.
    std::weak_ptr<const void> lifetime() const;

    // For the renderer and the pointer router.

    struct Hit {
        bool touched = false;             // something is drawn at the point
        DisplayObject* target = nullptr;  // who takes the touch; none if all that is touched is deaf
    };
    Hit hitFromParent(Point inParent);
    void paintFromParent(DrawList& list, const DrawState& parentState) const;
    virtual void paint(DrawList& list, const DrawState& state) const = 0;
    virtual Hit hit(Point local) = 0;

protected:
    virtual bool isRoot() const { return false; }

private:
    friend class Sprite;

    Sprite* parent_ = nullptr;
    Ref<DisplayObject> mask_;
    bool isMask_ = false;
    Signal<const PointerEvent&> pointerEvents_;
    mutable std::shared_ptr<const void> lifetime_;
};

}  // namespace tovaris
