/*
 * Runs the virtual clock and owns what depends on it: the stage, the overlay, the timers, the
 * services and the list of running clips. Time moves only in advance, which steps from one due
 * timer or tick to the next and sets the clock to that moment before running it. Detached display
 * objects wait in a list that is emptied between those events. The constructor registers the
 * single instance, which runtime() hands out until the destructor has finished.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <random>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Timers.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/PointerRouter.h"
#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"

namespace tovaris {
namespace {

// Stands for nothing being due. As the largest instant it loses to a real one in std::min.
constexpr Instant NEVER = std::numeric_limits<Instant>::max();

Runtime* current = nullptr;

// A negative span counts as 0, so the clock cannot run backwards. Rounding hides the error of the
// division: a frame at 24 a second, 41.666 ms and so on, becomes exactly 125000.
Instant toInstants(double milliseconds) {
    return std::llround(std::max(milliseconds, 0.0) * INSTANTS_PER_MILLISECOND);
}

class Overlay : public Sprite {
public:
    Overlay() { mouseEnabled = false; }

protected:
    bool isRoot() const override { return true; }
};

}  // namespace

struct Runtime::State {
    explicit State(const RuntimeOptions& options)
        : random(options.seed),
          fonts(options.installDir / "fonts"),
          art(options.installDir / "art"),
          stage(std::make_shared<Stage>(DeviceProfile::of(options.device))) {}

    // One frame after the last tick, so 100000 instants at 30 a second. Raising the rate can put
    // that moment in the past, and then the tick is due now. A rate of 0 or less stops the ticks.
    Instant nextTick() const {
        if (stage->frameRate <= 0) return NEVER;
        return std::max(time, lastTick + toInstants(1000 / stage->frameRate));
    }

    // In this order, so that whatever holds a clip ends before the list of timelines does.
    std::vector<MovieClip*> timelines;  // null where a clip has ended
    std::vector<Ref<DisplayObject>> detached;
    Instant time = 0;
    // When the last tick ran, or the present moment while the frame rate is 0.
    Instant lastTick = 0;
    std::int64_t ticks = 0;
    std::mt19937_64 random;
    Fonts fonts;
    ArtLibrary art;
    Ref<Stage> stage;
    Ref<Sprite> overlay = std::make_shared<Overlay>();
    // Must stay below stage and overlay: members are built in the order of declaration, and this
    // one takes both.
    PointerRouter pointer{*stage, *overlay};
    Timers timers;
    Signal<> ticked;
};

Runtime& runtime() {
    if (!current) throw std::logic_error("there is no runtime");
    return *current;
}

// State is built from the member options_, because the parameter has been moved from by then.
Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Desktop> desktop)
    : options_(std::move(options)), desktop_(std::move(desktop)), state_(std::make_unique<State>(options_)) {
    // A throw here leaves the first runtime registered, since no destructor runs for an object
    // whose constructor failed.
    if (current) throw std::logic_error("there is a runtime already");
    std::error_code ignored;  // The store tells the player if it cannot write.
    std::filesystem::create_directories(options_.dataDir, ignored);
    current = this;
}

// The order matters. The display tree goes while services and runtime() still work, then the
// timers and listeners with all they captured, then the services. The pointer is cleared last,
// because any of these destructors may still call runtime().
Runtime::~Runtime() {
    stage().removeChildren();
    overlay().removeChildren();
    releaseDetached();
    state_->timers = {};
    state_->ticked = {};
    // Newest first: a service that asks for another in its constructor is stored after it, and so
    // ends before it. Each entry leaves the list before its service is destroyed at the end of the
    // loop body, so a destructor can still look up the others.
    while (!services_.empty()) {
        const auto service = std::move(services_.back().second);
        services_.pop_back();
    }
    releaseDetached();
    current = nullptr;
}

ArtLibrary& Runtime::art() {
    return state_->art;
}

Fonts& Runtime::fonts() {
    return state_->fonts;
}

Stage& Runtime::stage() {
    return *state_->stage;
}

Sprite& Runtime::overlay() {
    return *state_->overlay;
}

PointerRouter& Runtime::pointer() {
    return state_->pointer;
}

std::string Runtime::appDescriptor() const {
    return files::read(options_.installDir / "application.xml").value_or("");
}

void Runtime::log(const std::string& line) const {
    if (options_.console) options_.console(line);
}

std::int64_t Runtime::millis() const {
    return state_->time / INSTANTS_PER_MILLISECOND;
}

std::int64_t Runtime::now() const {
    return options_.startTime + millis() + calendarShift_;
}

LocalTime Runtime::localTime() const {
    const std::time_t seconds = now() / 1000;
    std::tm local{};
    // The virtual clock keeps to UTC, so that a run is the same everywhere.
    (options_.headless ? gmtime_r : localtime_r)(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t Runtime::systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Runtime::random() {
    // Takes the top 53 of 64 random bits, as many as a double holds exactly, and divides by 2 to
    // the 53rd. The largest result is just below 1.
    return std::ldexp(static_cast<double>(state_->random() >> 11), -53);
}

Connection Runtime::onTick(std::function<void()> listener) {
    return state_->ticked.connect(std::move(listener));
}

Connection Runtime::after(double milliseconds, std::function<void()> call) {
    return state_->timers.start(state_->time + toInstants(milliseconds), 0, std::move(call));
}

Connection Runtime::every(double milliseconds, std::function<void()> call) {
    // At least a millisecond, because a period of 0 would make a one-shot timer.
    const Instant period = toInstants(std::max(milliseconds, 1.0));
    return state_->timers.start(state_->time + period, period, std::move(call));
}

void Runtime::advance(double milliseconds) {
    State& state = *state_;
    polled.emit();
    const Instant end = state.time + toInstants(milliseconds);
    // Each round asks again what is due, since the last callback may have started or cancelled
    // timers or changed the frame rate. At 24 frames a second, advancing 100 ms from the start
    // runs ticks at 125000 and 250000 and leaves the clock at 300000.
    for (;;) {
        releaseDetached();
        const Instant timerDue = state.timers.nextDue().value_or(NEVER);
        const Instant tickDue = state.nextTick();
        const bool frozen = tickDue == NEVER;
        const Instant due = std::min(timerDue, tickDue);
        state.time = std::min(due, end);
        if (frozen) state.lastTick = state.time;  // A whole frame passes after the rate is restored.
        // An event due exactly at the end still runs. The clock already stands at the end here,
        // even if nothing happened on the way.
        if (due > end) return;
        // A timer due at the same moment as a tick goes first, so the clips advance after its
        // changes.
        if (timerDue <= tickDue) {
            state.timers.fireNext();
        } else {
            tick();
        }
    }
}

// With nothing due the result is a huge number, not a special value.
double Runtime::timeToNextEvent() const {
    const Instant due = std::min(state_->timers.nextDue().value_or(NEVER), state_->nextTick());
    return static_cast<double>(due - state_->time) / INSTANTS_PER_MILLISECOND;
}

std::int64_t Runtime::tickCount() const {
    return state_->ticks;
}

void Runtime::tick() {
    State& state = *state_;
    state.lastTick = state.time;
    ++state.ticks;
    std::erase(state.timelines, nullptr);
    // Clips made from here on lie past count and wait for the next tick. The loops go by index
    // because an added clip may move the list's storage.
    const size_t count = state.timelines.size();  // Scripts may make and end clips.
    for (size_t i = 0; i < count; ++i) state.timelines[i]->advanceFrame();
    // A second pass, so that scripts start only after the first pass has moved the clips on. A
    // script may end a clip later in the list, hence the test for null.
    for (size_t i = 0; i < count; ++i) {
        if (state.timelines[i]) state.timelines[i]->runPendingScript();
    }
    state.ticked.emit();
}

void Runtime::trackTimeline(MovieClip& clip) {
    state_->timelines.push_back(&clip);
}

// Leaves a null instead of erasing, so that a tick in progress keeps its indexes. The next tick
// removes it.
void Runtime::forgetTimeline(MovieClip& clip) {
    const auto found = std::ranges::find(state_->timelines, &clip);
    if (found != state_->timelines.end()) *found = nullptr;
}

void Runtime::releaseLater(std::shared_ptr<DisplayObject> object) {
    state_->detached.push_back(std::move(object));
}

// The exchange empties the list before the objects die, so a destructor adds to a fresh list and
// not to one being cleared.
void Runtime::releaseDetached() {
    // A destructor may detach further objects.
    while (!state_->detached.empty()) std::exchange(state_->detached, {});
}

void* Runtime::findService(std::type_index type) const {
    for (const auto& [serviceType, service] : services_) {
        if (serviceType == type) return service.get();
    }
    return nullptr;
}

// The pointer leads to the service itself and not to its entry, so it stays good when the list
// grows.
void* Runtime::addService(std::type_index type, std::shared_ptr<void> service) {
    return services_.emplace_back(type, std::move(service)).second.get();
}

}  // namespace tovaris
