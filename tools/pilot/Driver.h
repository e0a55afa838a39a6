#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace tovaris {

class Renderer;

// A folder that exists as long as this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A headless runtime on the virtual clock, with a hand and an eye. GameDriver adds the game to it.
// Points are in stage coordinates. What cannot be done throws std::runtime_error, saying why.
class Driver {
public:
    // Without a data folder in the options it makes a temporary one.
    explicit Driver(RuntimeOptions options = {});
    virtual ~Driver();

    // Ends the runtime, without warning to the app, and starts a new one with the same folders.
    void resetRuntime();
    // The debug console; a long run keeps only its latest lines.
    const std::vector<std::string>& console() const { return console_; }

    // Lets that many thirtieths of a second pass.
    void frames(int count = 1);
    void wait(double milliseconds);
    // Runs frames until the condition holds; throws, naming `what`, if it does not in time.
    void until(const std::string& what, const std::function<bool()>& condition, int maxFrames = 3000);
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    // Called for each frame that `until` waits; it may tap.
    std::function<void()> whileWaiting;

    // The finger, routed as on a phone: a gesture belongs to what lies under its press, and a native view (an
    // ad, a web view, an alert, a video, a sheet) takes every touch within its rectangle, so the stage
    // beneath never sees it. While the system has the app suspended, no touch reaches the app at all.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    // Press, one frame, release, and enough frames for the owner to act and a button to take the next tap.
    void tap(Point at);
    // Press, one frame, release, and nothing more: the next touch may follow at once.
    void quickTap(Point at);
    // Taps a point at which the object really takes the touch.
    void tap(const DisplayObject& object);
    void tap(std::string_view path) { tap(*get(path)); }
    // Taps the topmost object at the path that can be touched; false if there is none.
    bool tryTap(std::string_view path);
    // Waits until such an object has come to rest, and taps it.
    void tapWhenReady(std::string_view path);
    void drag(Point from, Point to, int steps = 10);
    void type(std::string_view text);
    // The system sends the app to the background and brings it back.
    void suspend();
    void resume();
    bool isSuspended() const { return suspended_; }

    // The topmost shown object, on the overlay or the stage, at a path of names such as
    // "_resultPop/_nextBtn"; each name may lie at any depth under the one before. None if there is none.
    Ref<DisplayObject> find(std::string_view path) const;
    Ref<DisplayObject> get(std::string_view path) const;
    // The topmost object of a class, shown or not.
    template <class T>
    Ref<T> findOfType() const {
        return std::dynamic_pointer_cast<T>(
            findIf([](const DisplayObject& object) { return dynamic_cast<const T*>(&object) != nullptr; }));
    }
    Ref<DisplayObject> findIf(const std::function<bool(const DisplayObject&)>& wanted) const;
    // A point at which a touch reaches the object or a descendant; none if it is covered, hidden or deaf.
    // Whatever a native view covers is covered.
    std::optional<Point> touchPoint(const DisplayObject& object) const;
    bool canTouch(std::string_view path) const;

    // The whole screen, at one pixel a stage unit.
    const BitmapData& screenshot();
    void saveScreenshot(const std::filesystem::path& file);

private:
    Ref<DisplayObject> findTouchable(std::string_view path) const;
    // Whether a finger at this point of the screen reaches the app's own objects, or a native view's.
    bool reachesTarget(Point screen) const;

    std::unique_ptr<TempDir> tempDir_;
    RuntimeOptions options_;
    std::vector<std::string> console_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Renderer> renderer_;
    bool suspended_ = false;
    Connection activation_;
    bool gestureLost_ = false;  // the finger went down where nothing of the app could take it
};

}  // namespace tovaris
