/*
 * Follows one pointer and tells the objects under it what happens. Moves, presses and releases
 * first go through hover, which records the position, finds the target with its ancestors and
 * sends the roll events; only then does the event itself bubble along that path. Between calls the
 * hovered and pressed objects are held weakly, but a path holds strong references, so its objects
 * outlive listeners that remove them.
 */
#include "platform/display/PointerRouter.h"

#include <algorithm>
#include <ranges>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

Point toStage(const Stage& stage, Point screen) {
    return stage.toScreen().inverse().value_or(Matrix{}).apply(screen);
}

}  // namespace

Ref<DisplayObject> PointerRouter::targetAt(Point screen) const {
    // The overlay is asked first, in device pixels. What is touched there but takes no touches
    // lets the stage have its turn.
    const DisplayObject::Hit onOverlay = overlay_.hit(screen);
    DisplayObject* target = onOverlay.target ? onOverlay.target : stage_.hit(toStage(stage_, screen)).target;
    return (target ? target : &stage_)->shared_from_this();
}

void PointerRouter::move(Point screen) {
    bubble(PointerEventType::move, hover(screen));
}

void PointerRouter::press(Point screen) {
    const Path path = hover(screen);
    pressed_ = path.front();
    const auto field = std::dynamic_pointer_cast<TextField>(path.front());
    // A press anywhere but on an input field takes the focus away.
    stage_.focus = field && field->input ? field : nullptr;
    bubble(PointerEventType::press, path);
}

void PointerRouter::release(Point screen) {
    const Path path = hover(screen);
    // A click needs press and release on the same target. This is settled before the release
    // listeners run, and emptying pressed_ means a second release gives no click.
    const bool clicked = std::exchange(pressed_, {}).lock() == path.front();
    bubble(PointerEventType::release, path);
    if (clicked) bubble(PointerEventType::click, path);
}

void PointerRouter::leave() {
    pressed_.reset();
    // An empty path makes every object still hovered roll out.
    roll({});
    bubble(PointerEventType::leave, {stage_.shared_from_this()});
}

PointerRouter::Path PointerRouter::hover(Point screen) {
    screen_ = screen;
    stage_.mouse = toStage(stage_, screen);
    Path path{targetAt(screen)};
    while (Sprite* parent = path.back()->parent()) path.push_back(parent->shared_from_this());
    roll(path);
    return path;
}

void PointerRouter::roll(const Path& to) {
    Path from;
    // The new path is stored before any listener is called, so a nested call starts from it.
    for (const auto& hovered : std::exchange(hovered_, {to.begin(), to.end()})) {
        if (auto object = hovered.lock()) from.push_back(std::move(object));
    }
    for (const auto& left : from) {
        // Going from one button to another in the same panel, only the buttons get events, as the
        // panel is in both paths. Objects are left innermost first and entered outermost first.
        if (std::ranges::count(to, left) == 0) left->dispatch(eventFor(PointerEventType::rollOut, left));
    }
    for (const auto& entered : to | std::views::reverse) {
        if (std::ranges::count(from, entered) == 0)
            entered->dispatch(eventFor(PointerEventType::rollOver, entered));
    }
}

void PointerRouter::bubble(PointerEventType type, const Path& path) const {
    // One event serves the whole path, so its local point stays in the target's coordinates for
    // the ancestors too.
    const PointerEvent event = eventFor(type, path.front());
    for (const auto& object : path) object->dispatch(event);
}

PointerEvent PointerRouter::eventFor(PointerEventType type, const Ref<DisplayObject>& target) const {
    // Global coordinates are device pixels under the overlay and stage coordinates elsewhere.
    const Point global = overlay_.contains(*target) ? screen_ : stage_.mouse;
    return {type, target, target->globalToLocal(global), stage_.mouse};
}

}  // namespace tovaris
