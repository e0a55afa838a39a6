/*
 * Covers the device's screen with a backdrop and a drawing fitted to it, and builds the permission
 * question on top of that. The constructor hands the root to the native layers, onTap ties actions
 * to named buttons, and the destructor takes the root down. PermissionAlert holds a screen only
 * while its question is open.
 */
#include "platform/native/NativeScreen.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

constexpr std::uint32_t BACKDROP_COLOR = 0x1f1124;

Rect screenRect() {
    const DeviceProfile& device = runtime().device();
    return {0, 0, static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)};
}

}  // namespace

// The smaller ratio wins so that the whole drawing fits: ratios of 2 across and 3 down give 2.
double nativeScale() {
    const Rect screen = screenRect();
    return std::min(screen.width / Stage::DESIGN_WIDTH, screen.height / Stage::DESIGN_HEIGHT);
}

NativeScreen::NativeScreen(std::string_view symbol, double backdropOpacity, NativeLevel level)
    : root_(std::make_shared<Sprite>()), drawing_(std::make_shared<MovieClip>(Placement(symbol))) {
    const Rect screen = screenRect();
    const double scale = nativeScale();
    drawing_->scaleX = drawing_->scaleY = scale;
    // Half of the space left over goes on each side: a drawing 600 pixels wide on a screen of 800
    // starts at 100.
    drawing_->moveTo({(screen.width - Stage::DESIGN_WIDTH * scale) / 2,
                      (screen.height - Stage::DESIGN_HEIGHT * scale) / 2});
    // The backdrop goes in first to lie under the drawing, and it spans the margins too.
    root_->addNew<Shape>(screen, BACKDROP_COLOR, backdropOpacity);
    root_->addChild(drawing_);
    addNativeView(root_, level);
}

NativeScreen::~NativeScreen() {
    // The overlay was handed its own reference, so letting go of root_ need not take the view
    // down.
    root_->removeFromParent();
}

void NativeScreen::onTap(std::string_view button, std::function<void()> action) {
    const auto target = drawing_->clip(button);
    target->mouseChildren = false;
    taps_.push_back(
        target->on(PointerEventType::click, [action = std::move(action)](const PointerEvent&) { action(); }));
}

void PermissionAlert::ask(std::string_view title, std::string_view message,
                          const std::function<void(bool)>& answer) {
    if (screen_) return;
    screen_ = std::make_unique<NativeScreen>("native/Alert", 0.55, NativeLevel::alert);
    screen_->drawing().textField("title")->setText(title);
    screen_->drawing().textField("message")->setText(message);
    for (const bool allowed : {true, false}) {
        screen_->onTap(allowed ? "alertAllow" : "alertDeny", [this, answer, allowed] {
            // Closing comes before the answer, so that the answer may ask the next question at
            // once: ask ignores calls while screen_ is set.
            screen_.reset();
            answer(allowed);
        });
    }
}

}  // namespace tovaris
