#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "platform/display/Sprite.h"

namespace tovaris {

class TextField;
struct PlacedChild;
struct Symbol;

// What a clip is built from: a symbol of the art library and, for a placed child, where it stands.
struct Placement {
    Placement(std::string_view symbolName);  // throws if the library lacks it
    Placement(const char* symbolName) : Placement(std::string_view(symbolName)) {}
    Placement(const std::string& symbolName) : Placement(std::string_view(symbolName)) {}
    Placement(std::shared_ptr<const Symbol> of, const PlacedChild* at) : symbol(std::move(of)), placed(at) {}

    std::shared_ptr<const Symbol> symbol;
    const PlacedChild* placed = nullptr;
};

// A container with a timeline. Frames count from 1; a clip plays and loops unless stopped, attached or not,
// and a one-frame clip is never playing. Placed children exist on every frame: the timeline only moves,
// shows and hides them.
class MovieClip : public Sprite {
public:
    MovieClip();  // empty, one frame
    explicit MovieClip(const Placement& placement);
    ~MovieClip() override;

    // Named children, also those inside groups without a name. A missing one is a std::logic_error that
    // names the symbol and the child.
    Ref<MovieClip> clip(std::string_view childName) const;
    Ref<TextField> textField(std::string_view childName) const;
    // Gives a placed child its class: replaces it by T(placement, args...), which stands in its place
    // before T's constructor body runs.
    template <class T, class... Args>
    Ref<T> bind(std::string_view childName, Args&&... args) {
        auto bound = std::make_shared<T>(placementOf(childName), std::forward<Args>(args)...);
        replacePlaced(childName, bound);
        return bound;
    }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    // The label on exactly this frame, or the empty text.
    std::string_view currentFrameLabel() const;
    int frameOf(std::string_view label) const;  // throws for an unknown label

    void play();
    void stop();
    // A jump to another frame runs that frame's script at once. Numbers are held within the timeline.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    // Runs whenever the frame is entered. A script for the frame now shown (frame 1, in a constructor)
    // also runs at once.
    void addFrameScript(int frame, std::function<void()> script);

    // For the runtime's tick.
    void advanceFrame();
    void runPendingScript();

private:
    struct Slot {
        Ref<MovieClip> child;
        MovieClip& owner;
        size_t index;  // among the children of the owner's symbol
    };

    Slot slotOf(std::string_view childName) const;
    Placement placementOf(std::string_view childName) const;
    void replacePlaced(std::string_view childName, const Ref<MovieClip>& replacement);
    [[noreturn]] void missing(std::string_view kind, std::string_view what) const;
    void enterFrame(int frame);
    void applyTimeline();

    std::shared_ptr<const Symbol> symbol_;
    std::vector<std::weak_ptr<DisplayObject>> placed_;  // parallel to the symbol's children
    std::map<int, std::function<void()>> scripts_;
    int frame_ = 1;
    bool playing_ = false;
    bool scriptPending_ = false;
};

}  // namespace tovaris
