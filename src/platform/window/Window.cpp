/*
 * Opens the SDL window, runs the main loop and carries input to the runtime and pictures to the
 * screen. Each pass of run() draws what has changed, sleeps until the next timer or input event,
 * advances the runtime by the time gone by, then handles the queued events. State owns SDL itself,
 * the window and the renderer, which present() builds to match the window's surface. Closing the
 * window only requests an exit code, and the loop ends when it sees one.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/display/PointerRouter.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/window/SdlDesktop.h"

namespace tovaris {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// A late loop runs the missed ticks up to this much, and lets the rest go.
constexpr double MAX_CATCH_UP = 250;
// Bounds a single wait, so the loop comes round about every 50 ms even when nothing is due.
constexpr double MAX_SLEEP = 50;
// Of the display's height, so that a title bar and a panel still fit.
constexpr double MAX_HEIGHT_SHARE = 0.92;

std::runtime_error noWindow(const std::string& reason) {
    return std::runtime_error("cannot open a window: " + reason);
}

// Ties SDL's start and end to an object's lifetime. The hints are set before SDL_Init because the
// video driver reads them as it starts.
struct Video {
    Video() {
        // Emulated OpenGL costs several times the memory and CPU of a plain copy, so it must be asked for.
        if (!SDL_getenv("SDL_RENDER_DRIVER") && SDL_getenv("DISPLAY")) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // SDL would otherwise hold off the screen saver from the start; this leaves the choice to
        // SdlDesktop::setKeepAwake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The click that brings the window to the front also counts as a click inside it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw noWindow(std::string("there is no display (") + SDL_GetError() + ")");
        }
    }
    ~Video() { SDL_Quit(); }
};

// One pixel a stage unit, or as near to it as the display allows.
SDL_Point fittingSize(const DeviceProfile& device) {
    // The larger ratio wins, so that neither side falls below the stage's: 0.5 and 0.6 give 0.6.
    double scale = std::max(1.0 * Stage::DESIGN_WIDTH / device.screenWidth,
                            1.0 * Stage::DESIGN_HEIGHT / device.screenHeight);
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // A device of 1000 by 2000 on a display with 1000 usable rows is held to 0.46, a window of
        // 460 by 920. If the display's bounds are unknown, no limit applies.
        scale = std::min(
            {scale, MAX_HEIGHT_SHARE * usable.h / device.screenHeight, 1.0 * usable.w / device.screenWidth});
    }
    return {static_cast<int>(std::lround(device.screenWidth * scale)),
            static_cast<int>(std::lround(device.screenHeight * scale))};
}

// Ordinary letters arrive as SDL_TEXTINPUT; only keys that produce no text are handled here.
// KMOD_GUI is the Command key on a Mac.
void keyDown(const SDL_Keysym& key, TextField& field) {
    if (key.sym == SDLK_BACKSPACE) field.backspace();
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
        field.type(runtime().desktop().clipboardText());
}

void loseFocus() {
    runtime().pointer().leave();
    runtime().deactivated.emit();
}

void close() {
    loseFocus();  // Suspending is what saves.
    runtime().exiting.emit();
    // Keeps an exit code that a listener has already requested.
    if (!runtime().exitCode()) runtime().requestExit(0);
}

}  // namespace

// Members are destroyed in reverse order, so `video` must stay first: SDL_Quit has to run after
// the window is gone.
struct Window::State {
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_MouseButtonEvent& event) const;
    // Returns whether anything was drawn.
    bool present();
    void followKeyboardFocus() const;
    // Aims at the middle of the window's pixel, so 0, 0 becomes 0.5, 0.5. Needs the renderer,
    // which exists because run() presents before it handles any event.
    Point toScreen(int x, int y) const { return renderer->toScreen({x + 0.5, y + 0.5}); }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<Renderer> renderer;
    bool exposed = true;
};

Window::Window(const std::string& title, const DeviceProfile& device) : state_(std::make_unique<State>()) {
    // Asks SDL about the display, so it must follow the making of State, which starts SDL.
    const SDL_Point size = fittingSize(device);
    state_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_RESIZABLE));
    if (!state_->window) throw noWindow(SDL_GetError());
    SDL_SetWindowMinimumSize(state_->window.get(), Stage::DESIGN_WIDTH / 4, Stage::DESIGN_HEIGHT / 4);
}

Window::~Window() = default;

std::unique_ptr<Desktop> Window::makeDesktop() {
    return std::make_unique<SdlDesktop>();
}

void Window::tellPlayer(const std::string& title, const std::string& message) {
    // Without a display the box would fail anyway, perhaps only after trying a helper program.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

void Window::setIcon(const BitmapData& icon) {
    // The surface borrows the icon's pixels without copying them, and SDL only reads them, hence
    // the const_cast. SDL_SetWindowIcon makes its own copy, so the surface can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels().data()), icon.width(),
                                           icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(state_->window.get(), surface);
    SDL_FreeSurface(surface);
}

int Window::run(Runtime& runtime) {
    auto last = std::chrono::steady_clock::now();
    const auto sinceLast = [&last] { return Milliseconds(std::chrono::steady_clock::now() - last).count(); };
    const auto catchUp = [&] {
        const auto now = std::chrono::steady_clock::now();
        // After a gap of 400 ms the runtime advances by 250, and the other 150 are dropped for
        // good, as `last` is already set to now.
        runtime.advance(std::min(Milliseconds(now - std::exchange(last, now)).count(), MAX_CATCH_UP));
        // Closes the gap between the runtime's calendar and the system's clock that dropped time
        // leaves, so it must come after the advance.
        runtime.shiftCalendar(Runtime::systemTime() - runtime.now());
    };
    bool drawnYet = false;
    while (!runtime.exitCode()) {
        // The console's first-picture line is what the measuring script times a start by.
        if (state_->present() && !std::exchange(drawnYet, true)) runtime.log("[Window] first picture");
        state_->followKeyboardFocus();
        // With an event due in 30 ms and 12 already spent, it sleeps 18; when the event is
        // overdue, it does not sleep.
        const double sleep = std::clamp(runtime.timeToNextEvent() - sinceLast(), 0.0, MAX_SLEEP);
        SDL_Event event;
        // Rounded up, because a wait cut to whole milliseconds would wake just before the event
        // and spin.
        bool hasEvent = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep))) != 0;
        // Time moves on before the input is handled, so that an event meets the state of its own
        // moment.
        catchUp();
        // Empties the queue before the next picture, so a burst of mouse moves costs one drawing.
        for (; hasEvent && !runtime.exitCode(); hasEvent = SDL_PollEvent(&event) != 0) state_->handle(event);
    }
    return *runtime.exitCode();
}

void Window::State::handle(const SDL_Event& event) {
    // Null when no field has the focus or the field no longer exists; typing is then ignored.
    const auto field = runtime().stage().focus.lock();
    switch (event.type) {
        case SDL_QUIT: close(); break;  // also SIGTERM and SIGINT
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_MOUSEMOTION: runtime().pointer().move(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_TEXTINPUT:
            if (field) field->type(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (field) keyDown(event.key.keysym, *field);
            break;
        default: break;
    }
}

void Window::State::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime().activated.emit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: loseFocus(); break;
        case SDL_WINDOWEVENT_LEAVE: runtime().pointer().leave(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        // Asks for a full copy at the next present(), which also replaces the renderer if the size
        // differs.
        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed = true; break;
        default: break;
    }
}

// SDL reports the first finger on a touch screen as the left button.
void Window::State::handle(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    PointerRouter& pointer = runtime().pointer();
    if (event.state == SDL_PRESSED) return pointer.press(toScreen(event.x, event.y));
    pointer.release(toScreen(event.x, event.y));
    // A lifted finger, unlike a mouse, no longer points anywhere, so nothing may stay hovered.
    if (event.which == SDL_TOUCH_MOUSEID) pointer.leave();
}

bool Window::State::present() {
    // Fetched anew each time, because SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    if (!renderer || renderer->picture().width() != surface->w ||
        renderer->picture().height() != surface->h) {
        renderer = std::make_unique<Renderer>(surface->w, surface->h);
    }
    std::vector<Rect> areas = renderer->render();
    const BitmapData& picture = renderer->picture();
    // Runs after render(), so the picture is current when its changed areas give way to the whole
    // of it.
    if (std::exchange(exposed, false)) areas = {picture.rect()};

    std::vector<SDL_Rect> rects;
    for (const Rect& area : areas) {
        const SDL_Rect& rect =
            rects.emplace_back(SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y),
                                        static_cast<int>(area.width), static_cast<int>(area.height)});
        // Widened before the multiplications. The surface is addressed in bytes and its rows may
        // be padded, hence the pitch; the picture is indexed in pixels. At column 10, row 2, with
        // a pitch of 4000 and 4 bytes a pixel, the copy starts at byte 8040.
        const std::ptrdiff_t row = rect.y;
        const std::ptrdiff_t column = rect.x;
        auto* to = static_cast<char*>(surface->pixels) + row * surface->pitch +
                   column * surface->format->BytesPerPixel;
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888,
                          &picture.pixels()[row * picture.width() + column], picture.width() * 4,
                          surface->format->format, to, surface->pitch);
    }
    // Nothing changed, so the window is left alone and run() does not count this as a picture.
    if (rects.empty()) return false;
    SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
    return true;
}

// So that an input method or an on-screen keyboard shows only while a field wants it.
void Window::State::followKeyboardFocus() const {
    const auto field = runtime().stage().focus.lock();
    const bool wanted = field && field->shown();
    // Calls SDL only when the wanted state differs from the present one, as this runs on every
    // pass of the loop.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace tovaris
