#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Desktop.h"
#include "platform/RuntimeOptions.h"
#include "platform/Signal.h"

namespace tovaris {

class ArtLibrary;
class DisplayObject;
class Fonts;
class MovieClip;
class PointerRouter;
class Sprite;
class Stage;

struct LocalTime {
    int year, month, day, hour, minute, second;  // month and day from 1
};

// Everything the game knows of the machine. One exists at a time, and it outlives the game's objects.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options, std::unique_ptr<Desktop> desktop = std::make_unique<Desktop>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // For the game.

    const RuntimeOptions& options() const { return options_; }
    const DeviceProfile& device() const { return DeviceProfile::of(options_.device); }
    Desktop& desktop() { return *desktop_; }
    ArtLibrary& art();
    Fonts& fonts();
    Stage& stage();
    // The layer of native views: above the stage, first for touches, measured in device pixels.
    Sprite& overlay();
    // The app descriptor as text; empty if it cannot be read.
    std::string appDescriptor() const;
    void log(const std::string& line) const;

    std::int64_t millis() const;  // since start; never jumps
    std::int64_t now() const;     // the calendar clock, in ms since 1970
    LocalTime localTime() const;
    // The machine's own calendar clock, which a window keeps `now` in step with.
    static std::int64_t systemTime();
    double random();  // from 0 up to, not including, 1

    // Each frame, after the clips have advanced, in the order of registration.
    Connection onTick(std::function<void()> listener);
    // Timers run at any frame rate. Those due together fire in the order in which they were started.
    Connection after(double milliseconds, std::function<void()> call);
    Connection every(double milliseconds, std::function<void()> call);

    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
    // Ends the loop; the process then exits with this code.
    void requestExit(int code) { exitCode_ = code; }
    std::optional<int> exitCode() const { return exitCode_; }

    // The one T of this runtime, made as T(*this) on first use; services end after the display tree.
    template <class T>
    T& service() {
        void* found = findService(typeid(T));
        return *static_cast<T*>(found ? found : addService(typeid(T), std::make_shared<T>(*this)));
    }

    // For whoever runs the loop.

    // Lets time pass, running the timers and ticks that fall due, in order.
    void advance(double milliseconds);
    // Milliseconds until the next timer or tick.
    double timeToNextEvent() const;
    // Emitted once by each advance, before time moves: services look for answers from outside here.
    Signal<> polled;
    // Moves the calendar clock alone, as when the device slept.
    void shiftCalendar(std::int64_t milliseconds) { calendarShift_ += milliseconds; }
    PointerRouter& pointer();
    std::int64_t tickCount() const;

    // For the display tree.

    void trackTimeline(MovieClip& clip);
    void forgetTimeline(MovieClip& clip);
    // Keeps a detached object alive until the running handler has returned.
    void releaseLater(std::shared_ptr<DisplayObject> object);

private:
    struct State;

    void* findService(std::type_index type) const;
    void* addService(std::type_index type, std::shared_ptr<void> service);
    void tick();
    void releaseDetached();

    RuntimeOptions options_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<State> state_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::int64_t calendarShift_ = 0;
    std::optional<int> exitCode_;
};

// The runtime that exists now.
Runtime& runtime();

}  // namespace tovaris
