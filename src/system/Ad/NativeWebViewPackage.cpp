/*
 * Turns stage rectangles into device pixels for the underlying web view. Each visible placement
 * builds a new Fit from the current display size, so a changed layout takes effect only at the
 * next setViewPort(). The platform decides the origin, and one matrix then applies scale and
 * offset together.
 */
#include "system/Ad/NativeWebViewPackage.h"

#include <cmath>

#include "Main.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "system/MainShori.h"

namespace tovaris {
namespace {

constexpr Rect OFF_SCREEN{-2000, -2000, 600, 500};
constexpr double POINTS_PER_INCH = 160;

/// How the stage lies on the screen.
struct Fit {
    const Main& main = *Main::getInstance();
    const DeviceProfile& device = runtime().device();
    const double width = device.screenWidth;
    const double height = device.screenHeight;
    const bool tall = main.displayWidth == Main::stageWidth;
    /// Pixels per stage unit.
    const double scale = tall ? width / main.displayWidth : height / main.displayHeight;

    /// Android measures from the app's window, which may not cover the screen.
    Point originOnAndroid() const {
        const MainShori& window = *MainShori::instance();
        if (tall) return {0, (window.STAGE_HEIGHT - width / Main::stageWidth * Main::stageHeight) / 2};
        return {(window.STAGE_WIDTH - height / Main::stageHeight * Main::stageWidth) / 2, 0};
    }

    Point originElsewhere() const {
        // The visible height may be capped, which leaves bands above and below: a 2400-pixel
        // screen showing 1100 units at scale 2 fills 2200 pixels, so the top lies at 100.
        const double visibleTop = (height - main.displayHeight * scale) / 2;
        if (!tall) return {std::round((main.displayWidth - Main::stageWidth) / 2.0 * scale), visibleTop};
        // Very tall screens of low density show the stage one unit lower.
        const double nudge = height / width > 2 && device.density * POINTS_PER_INCH < 400 ? scale : 0;
        return {0, visibleTop + std::round((main.displayHeight - Main::stageHeight) / 2.0 * scale + nudge)};
    }
};

Rect toScreen(const Rect& onStage) {
    const Fit fit;
    const Point origin = Device::isAndroid() ? fit.originOnAndroid() : fit.originElsewhere();
    return Matrix{fit.scale, 0, 0, fit.scale, origin.x, origin.y}.apply(onStage);
}

}  // namespace

NativeWebViewPackage::NativeWebViewPackage() : WebView(OFF_SCREEN) {
    // The base constructor only receives the rectangle; this call also hides the view on Android.
    setViewPort(OFF_SCREEN);
}

void NativeWebViewPackage::setViewPort(const Rect& onStage) {
    // Only the top is tested. A parked rectangle skips the conversion, so its coordinates reach
    // the base unscaled.
    const bool parked = onStage.y < 0;
    if (Device::isAndroid()) setVisible(!parked);
    WebView::setViewPort(parked ? onStage : toScreen(onStage));
}

}  // namespace tovaris
