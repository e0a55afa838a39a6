/*
 * Runs the game's runtime under program control: it advances time frame by frame, feeds the
 * pointer and looks things up in the display tree. Callers give points in stage coordinates, which
 * are turned into screen pixels before the pointer gets them. Taps and drags are built from press,
 * move and release, and a press that cannot reach its target makes the rest of that gesture void.
 */
#include "pilot/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ranges>
#include <stdexcept>

#include "platform/display/PointerRouter.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

namespace tovaris {
namespace {

constexpr double FRAME_MILLISECONDS = 1000.0 / 30;
// Buttons ignore a press within 100 ms of the last.
constexpr int FRAMES_AFTER_TAP = 3;

constexpr size_t MAX_CONSOLE_LINES = 10000;

using Predicate = std::function<bool(const DisplayObject&)>;

Point toScreen(Point onStage) {
    return runtime().stage().toScreen().apply(onStage);
}

Point toStage(Point onScreen) {
    return runtime().stage().toScreen().inverse().value_or(Matrix{}).apply(onScreen);
}

// Tests a child before its descendants and starts with the last child, so among several matches
// the latest sibling wins.
Ref<DisplayObject> search(const Sprite& container, const Predicate& wanted) {
    for (const auto& child : container.children() | std::views::reverse) {
        if (wanted(*child)) return child;
        const auto* inner = dynamic_cast<const Sprite*>(child.get());
        if (auto found = inner ? search(*inner, wanted) : nullptr) return found;
    }
    return nullptr;
}

bool matches(const DisplayObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // The rest of the path may match an ancestor at any distance: "_resultPop/_nextBtn" also finds
    // a button that sits in a panel inside _resultPop.
    for (const Sprite* above = object.parent(); above; above = above->parent()) {
        if (matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

bool isWithin(const DisplayObject& inner, const DisplayObject& outer) {
    return &inner == &outer || (inner.parent() && isWithin(*inner.parent(), outer));
}

// Each child of the overlay is a native view, which takes every touch within its rectangle, drawn there or
// not.
bool isUnderNativeView(const Sprite& overlay, Point screen) {
    return std::ranges::any_of(overlay.children(), [screen](const Ref<DisplayObject>& view) {
        return view->shown() && view->globalBounds().contains(screen);
    });
}

}  // namespace

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "tovaris-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Driver::Driver(RuntimeOptions options) : options_(std::move(options)) {
    // The folder belongs to the driver and not to the runtime, so saved data outlasts
    // resetRuntime.
    if (options_.dataDir.empty()) {
        tempDir_ = std::make_unique<TempDir>();
        options_.dataDir = tempDir_->path();
    }
    options_.console = [this, also = options_.console](const std::string& line) {
        if (console_.size() == MAX_CONSOLE_LINES)
            console_.erase(console_.begin(), console_.begin() + MAX_CONSOLE_LINES / 2);
        console_.push_back(line);
        if (also) also(line);
    };
    resetRuntime();
}

Driver::~Driver() = default;

void Driver::resetRuntime() {
    suspended_ = gestureLost_ = false;  // A new app starts in front, with no finger down.
    // The clock is read before the runtime goes, so the new one carries on from the same time. The
    // old runtime is destroyed before the next is made, so the driver never holds two side by
    // side.
    if (runtime_) options_.startTime = runtime_->now();
    renderer_.reset();
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(options_);
    // The desktop's stand-in for a video speaks for the system when it gives the focus back.
    activation_ = runtime_->activated.connect([this] { suspended_ = false; });
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (beforeFrame) beforeFrame();
        runtime_->advance(FRAME_MILLISECONDS);
        if (afterFrame) afterFrame();
    }
}

// 50 ms are one whole frame and an advance of about 16.7 ms; that remainder runs without the frame
// hooks.
void Driver::wait(double milliseconds) {
    const int whole = static_cast<int>(milliseconds / FRAME_MILLISECONDS);
    frames(whole);
    runtime_->advance(milliseconds - whole * FRAME_MILLISECONDS);
}

void Driver::until(const std::string& what, const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames)
            throw std::runtime_error(fmt::format("waited {} frames for {}", maxFrames, what));
        if (whileWaiting) whileWaiting();
        frames();
    }
}

// A native view takes a touch from the stage below it, but not from an object that is itself on
// the overlay.
bool Driver::reachesTarget(Point screen) const {
    return isWithin(*runtime_->pointer().targetAt(screen), runtime_->overlay()) ||
           !isUnderNativeView(runtime_->overlay(), screen);
}

void Driver::press(Point at) {
    // The flag lasts until release, so a gesture begun while suspended stays lost even if the app
    // resumes before the finger is lifted.
    gestureLost_ = suspended_ || !reachesTarget(toScreen(at));
    if (!gestureLost_) runtime_->pointer().press(toScreen(at));
}

void Driver::move(Point to) {
    if (!gestureLost_ && !suspended_) runtime_->pointer().move(toScreen(to));
}

void Driver::release(Point at) {
    // exchange comes first in the test, so the flag is cleared even while the app is suspended.
    if (!std::exchange(gestureLost_, false) && !suspended_) runtime_->pointer().release(toScreen(at));
}

void Driver::quickTap(Point at) {
    press(at);
    frames();
    release(at);
}

void Driver::tap(Point at) {
    quickTap(at);
    frames(FRAMES_AFTER_TAP);
}

void Driver::tap(const DisplayObject& object) {
    const auto point = touchPoint(object);
    if (!point) throw std::runtime_error(fmt::format("\"{}\" cannot be touched", object.name));
    tap(*point);
}

// Four steps from 0 to 100 pass 25, 50, 75 and 100. The frame before release leaves the finger
// resting at the end point for a moment.
void Driver::drag(Point from, Point to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        frames();
        const double t = static_cast<double>(step) / steps;
        move({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    }
    frames();
    release(to);
    frames();
}

void Driver::type(std::string_view text) {
    const auto field = runtime_->stage().focus.lock();
    if (!field) throw std::runtime_error("no field has the keyboard");
    field->type(text);
}

void Driver::suspend() {
    suspended_ = true;
    runtime_->pointer().leave();
    runtime_->deactivated.emit();
}

// suspended_ is not cleared here but by the handler that resetRuntime connects to activated.
void Driver::resume() {
    runtime_->activated.emit();
}

Ref<DisplayObject> Driver::findIf(const Predicate& wanted) const {
    const auto onOverlay = search(runtime_->overlay(), wanted);
    return onOverlay ? onOverlay : search(runtime_->stage(), wanted);
}

Ref<DisplayObject> Driver::find(std::string_view path) const {
    return findIf([path](const DisplayObject& object) { return matches(object, path) && object.shown(); });
}

Ref<DisplayObject> Driver::get(std::string_view path) const {
    auto found = find(path);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
    return found;
}

std::optional<Point> Driver::touchPoint(const DisplayObject& object) const {
    const DeviceProfile& device = runtime_->device();
    const Matrix toPixels = isWithin(object, runtime_->overlay()) ? Matrix{} : runtime_->stage().toScreen();
    const Rect box = toPixels.apply(object.globalBounds())
                         .intersected({0, 0, 1.0 * device.screenWidth, 1.0 * device.screenHeight});
    if (box.empty() || !object.shown()) return std::nullopt;
    constexpr double FROM_THE_MIDDLE_OUT[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    // Tries a grid of 25 points, the middle first, because part of the object may be covered. For
    // a box 200 by 100 at (100, 200) that is (200, 250), then (160, 250). The result goes back to
    // stage coordinates, as tap expects.
    for (const double down : FROM_THE_MIDDLE_OUT) {
        for (const double across : FROM_THE_MIDDLE_OUT) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            if (isWithin(*runtime_->pointer().targetAt(point), object) && reachesTarget(point))
                return toStage(point);
        }
    }
    return std::nullopt;
}

bool Driver::canTouch(std::string_view path) const {
    return findTouchable(path) != nullptr;
}

// Unlike find, this passes over a match that is covered and goes on to the next one that fits the
// path.
Ref<DisplayObject> Driver::findTouchable(std::string_view path) const {
    return findIf([&](const DisplayObject& object) { return matches(object, path) && touchPoint(object); });
}

bool Driver::tryTap(std::string_view path) {
    const auto object = findTouchable(path);
    if (object) tap(*object);
    return object != nullptr;
}

void Driver::tapWhenReady(std::string_view path) {
    // A button that is still sliding in would be gone from under the finger by the time it is lifted.
    std::optional<Rect> before;
    until(std::string(path), [&] {
        const auto object = findTouchable(path);
        const auto now = object ? std::optional(object->globalBounds()) : std::nullopt;
        // True only if the bounds equal those of the previous poll, so at least one frame passes.
        // If the object vanishes, before is emptied and the comparison starts anew.
        return std::exchange(before, now) == now && now;
    });
    tryTap(path);
}

// The picture is as large as the screen in stage units: 1280 pixels at scale 2 give 640. Taking
// off 0.01 keeps a rounding error such as 640.001 from becoming 641. resetRuntime drops the
// renderer, so the reference must not be kept beyond it.
const BitmapData& Driver::screenshot() {
    if (!renderer_) {
        const DeviceProfile& device = runtime_->device();
        const double pixelsPerUnit = runtime_->stage().toScreen().a;
        renderer_ = std::make_unique<Renderer>(
            static_cast<int>(std::ceil(device.screenWidth / pixelsPerUnit - 0.01)),
            static_cast<int>(std::ceil(device.screenHeight / pixelsPerUnit - 0.01)));
    }
    renderer_->render();
    return renderer_->picture();
}

void Driver::saveScreenshot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << screenshot().encodePng())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace tovaris
