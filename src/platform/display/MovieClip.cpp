/*
 * Builds a tree of display objects from a symbol and plays the symbol's timeline on it. The
 * constructor makes one object for each placed child and remembers it at the same index, and by
 * that index applyTimeline later finds the placement to pose it from. Entering a frame poses the
 * children at once but only marks the frame's script as pending. Jumps run the script themselves,
 * while after advanceFrame it waits for a separate call of runPendingScript.
 */
#include "platform/display/MovieClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

// Sets the resting placement. Properties without a motion track are not touched by pose, so they
// keep these values until other code changes them.
void standAsPlaced(DisplayObject& object, const PlacedChild& placed) {
    object.name = placed.name;
    object.moveTo(placed.position);
    object.scaleX = placed.scaleX;
    object.scaleY = placed.scaleY;
    object.rotation = placed.rotation;
}

struct ChildMaker {
    Ref<DisplayObject> operator()(const PictureArt& art) const {
        return std::make_shared<Picture>(runtime().art().picture(art.pixels));
    }
    Ref<DisplayObject> operator()(const SolidArt& art) const {
        return std::make_shared<Shape>(art.rect, art.color, art.alpha);
    }
    Ref<DisplayObject> operator()(const FieldArt& art) const {
        auto field = std::make_shared<TextField>(art.width, art.height, art.format);
        field->setWordWrap(art.wordWrap);
        field->centredVertically = art.centredVertically;
        field->input = art.input;
        field->setText(art.text);
        return field;
    }
    // No placement is passed on, because the constructor that uses this maker places each child
    // itself right afterwards.
    Ref<DisplayObject> operator()(const GroupArt& art) const {
        return std::make_shared<MovieClip>(Placement(art.symbol, nullptr));
    }
    Ref<DisplayObject> operator()(const InstanceArt& art) const {
        return std::make_shared<MovieClip>(art.symbolName);
    }
};

// Works from the placement and the frame number, not from the object's present state, so frames
// can be entered in any order without drift. Both ends of a range count: 3 to 5 shows the object
// on 3, 4 and 5. Without ranges, visibility is left as it is.
void pose(DisplayObject& object, const PlacedChild& placed, int frame) {
    if (!placed.shown.empty()) {
        object.visible = std::ranges::any_of(placed.shown, [frame](const FrameRange& range) {
            return frame >= range.first && frame <= range.last;
        });
    }
    for (const MotionTrack& track : placed.motion) {
        const double value = track.valueAt(frame);
        switch (track.property) {
            // Tracks for position and rotation add to the placement, those for scale multiply it,
            // and alpha replaces it. A child placed at x 100 with value 20 stands at 120; one
            // placed with scaleX 2 and value 0.5 gets 1.
            case Property::x: object.x = placed.position.x + value; break;
            case Property::y: object.y = placed.position.y + value; break;
            case Property::rotation: object.rotation = placed.rotation + value; break;
            case Property::scaleX: object.scaleX = placed.scaleX * value; break;
            case Property::scaleY: object.scaleY = placed.scaleY * value; break;
            case Property::alpha: object.alpha = value; break;
        }
    }
}

// A group without a name only moves its content, so names are looked up through it.
Ref<DisplayObject> findNamed(const Sprite& clip, std::string_view name) {
    // A direct child wins over one of the same name inside a group. Groups are then searched depth
    // first, in child order; a clip that has a name keeps its content hidden from this search.
    if (auto own = clip.findChild(name)) return own;
    for (const auto& child : clip.children()) {
        const auto* group = child->name.empty() ? dynamic_cast<const MovieClip*>(child.get()) : nullptr;
        if (auto inside = group ? findNamed(*group, name) : nullptr) return inside;
    }
    return nullptr;
}

}  // namespace

Placement::Placement(std::string_view symbolName) : symbol(runtime().art().symbol(symbolName)) {
    if (!symbol) throw std::runtime_error(fmt::format("the art library has no symbol \"{}\"", symbolName));
}

MovieClip::MovieClip() : MovieClip(Placement(std::make_shared<Symbol>(), nullptr)) {}

MovieClip::MovieClip(const Placement& placement) : symbol_(placement.symbol) {
    if (placement.placed) standAsPlaced(*this, *placement.placed);
    clipRect = symbol_->clip;
    for (const PlacedChild& placed : symbol_->children) {
        const auto child = std::visit(ChildMaker{}, placed.art);
        standAsPlaced(*child, placed);
        child->mouseEnabled =
            !placed.name.empty();  // Decoration does not stand between a finger and a button.
        // Only a weak reference: the list of children owns the object. An entry stays when its
        // child goes away, so that the indices keep matching the symbol's children.
        placed_.push_back(child);
        addChild(child);
    }
    // Called directly because enterFrame does nothing for the frame already current, and the clip
    // starts on frame 1.
    applyTimeline();
    play();
    // The destructor makes the same test, so tracking and forgetting stay paired.
    if (totalFrames() > 1) runtime().trackTimeline(*this);
}

MovieClip::~MovieClip() {
    if (totalFrames() > 1) runtime().forgetTimeline(*this);
}

Ref<MovieClip> MovieClip::clip(std::string_view childName) const {
    // A child of that name but of another type also counts as missing.
    auto child = std::dynamic_pointer_cast<MovieClip>(findNamed(*this, childName));
    if (!child) missing("clip", childName);
    return child;
}

Ref<TextField> MovieClip::textField(std::string_view childName) const {
    auto child = std::dynamic_pointer_cast<TextField>(findNamed(*this, childName));
    if (!child) missing("text field", childName);
    return child;
}

MovieClip::Slot MovieClip::slotOf(std::string_view childName) const {
    const auto child = clip(childName);
    // The clip may have been found inside a nameless group, so the list to search is its parent's,
    // not necessarily this one's. The cast holds because findNamed only looks among the children
    // of movie clips.
    auto& owner = static_cast<MovieClip&>(*child->parent());
    for (size_t i = 0; i < owner.placed_.size(); ++i) {
        if (owner.placed_[i].lock() == child) return {child, owner, i};
    }
    // Reached for a clip that was added by code and so has no placement in the symbol.
    missing("placed clip", childName);
}

Placement MovieClip::placementOf(std::string_view childName) const {
    const auto [child, owner, index] = slotOf(childName);
    // The second pointer leads into the owner's symbol and is good only as long as that symbol
    // lives.
    return {child->symbol_, &owner.symbol_->children[index]};
}

void MovieClip::replacePlaced(std::string_view childName, const Ref<MovieClip>& replacement) {
    const auto [child, owner, index] = slotOf(childName);
    // The order matters for what is drawn over what. With the old child at 2, the replacement
    // takes 2, the child moves to 3 and is then removed.
    owner.addChildAt(replacement, owner.childIndex(*child));
    owner.removeChild(*child);
    // From here on the timeline moves the replacement; the pose below brings it to the owner's
    // present frame, which need not be the first.
    owner.placed_[index] = replacement;
    pose(*replacement, owner.symbol_->children[index], owner.frame_);
}

void MovieClip::missing(std::string_view kind, std::string_view what) const {
    throw std::logic_error(fmt::format("the symbol \"{}\" has no {} \"{}\"", symbol_->name, kind, what));
}

int MovieClip::totalFrames() const {
    return symbol_->frames;
}

std::string_view MovieClip::currentFrameLabel() const {
    for (const auto& [label, frame] : symbol_->labels) {
        if (frame == frame_) return label;
    }
    return {};
}

int MovieClip::frameOf(std::string_view label) const {
    const auto found = symbol_->labels.find(label);
    if (found == symbol_->labels.end()) missing("label", label);
    return found->second;
}

void MovieClip::play() {
    playing_ = totalFrames() > 1;
}

void MovieClip::stop() {
    playing_ = false;
}

void MovieClip::gotoAndPlay(int frame) {
    // Playing is switched on before the script runs, so a stop() in the script has the last word.
    play();
    enterFrame(frame);
    runPendingScript();
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    enterFrame(frame);
    runPendingScript();
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
    if (frame != frame_) return;
    scriptPending_ = true;
    runPendingScript();
}

void MovieClip::advanceFrame() {
    // Wraps round at the end: of 10 frames, 9 leads to 10 and 10 to 1.
    if (playing_) enterFrame(frame_ % totalFrames() + 1);
}

void MovieClip::runPendingScript() {
    // The mark is cleared before the script runs, so a script that jumps to another frame can set
    // it anew and have that frame's script run in turn.
    if (!std::exchange(scriptPending_, false)) return;
    if (const auto script = scripts_.find(frame_); script != scripts_.end()) script->second();
}

void MovieClip::enterFrame(int frame) {
    // Of 10 frames, 0 becomes 1 and 99 becomes 10. A jump to the current frame, also after this
    // clamping, is no entry and runs no script.
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    frame_ = frame;
    scriptPending_ = true;
    applyTimeline();
}

void MovieClip::applyTimeline() {
    for (size_t i = 0; i < placed_.size(); ++i) {
        const auto child = placed_[i].lock();
        // A child that was removed or given another parent is left alone.
        if (child && child->parent() == this) pose(*child, symbol_->children[i], frame_);
    }
}

}  // namespace tovaris
