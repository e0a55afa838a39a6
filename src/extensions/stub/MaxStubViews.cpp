/*
 * Draws the placeholder ads out of plain shapes and text lines. The video view is built once with
 * empty lines, and prepare() gives it a caption and a callback for each showing. The rectangle is
 * fixed once built, while the banner moves an inner panel between a few placements, by timer or by
 * hand.
 */
#include "extensions/stub/MaxStubViews.h"

#include <fmt/format.h>

#include <utility>

#include "extensions/ExtensionSupport.h"
#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t DARK_GREY = 0x444444;
constexpr std::uint32_t LIGHT_GREY = 0xdddddd;
constexpr std::uint32_t WHITE = 0xffffff;
constexpr double LINE_HEIGHT = 40;

constexpr int MREC_WIDTH = 300;
constexpr int MREC_HEIGHT = 250;

struct BannerPlacement {
    double scale;
    bool atBottom;
};
// The placements are full size, 70% at the top and 70% at the bottom; applyPlacement() takes an
// index into this table.
constexpr BannerPlacement PLACEMENTS[] = {{1, false}, {0.7, false}, {0.7, true}};
constexpr int PLACEMENT_COUNT = std::size(PLACEMENTS);

Ref<TextField> addLine(Sprite& parent, const Rect& area, std::uint32_t color, std::string_view text = {}) {
    TextFormat format;
    // The typeface is asked for by one name on Windows and by another elsewhere.
    format.font = extensionSupport::manufacturerContains("Windows") ? "游ゴシック" : "游ゴシック体";
    format.color = color;
    format.align = TextAlign::center;
    auto line = parent.addNew<TextField>(area.width, area.height, format);
    line->moveTo({area.x, area.y});
    line->centredVertically = true;
    line->mouseEnabled = false;
    line->setText(text);
    return line;
}

std::string unitText(const std::string& adUnitId) {
    return "AdUnitId: " + adUnitId;
}

/// The title and the unit id, in the middle of the box.
void addCaption(Sprite& parent, const Rect& box, std::uint32_t color, const std::string& label,
                const std::string& adUnitId) {
    // The two lines meet at the middle: in a box 500 high, the title covers 210 to 250 and the id
    // 250 to 290. The title shows the size as drawn, such as 600x500, while the views' names carry
    // the unscaled one.
    const double middle = box.centre().y;
    addLine(parent, {0, middle - LINE_HEIGHT, box.width, LINE_HEIGHT}, color,
            fmt::format("{} ({}x{})", label, box.width, box.height));
    addLine(parent, {0, middle, box.width, LINE_HEIGHT}, color, unitText(adUnitId));
}

}  // namespace

// On a 1280x720 stage the middle is (640, 360), so the title starts at y 220, the unit id at 260,
// and the two wide buttons at 410 and 510, both from x 515.
MaxStubVideoAdView::MaxStubVideoAdView(double stageWidth, double stageHeight) {
    name = "MaxExtension_VIDEO_AD";
    const Rect whole{0, 0, stageWidth, stageHeight};
    const Point middle = whole.centre();
    addNew<Shape>(whole, LIGHT_GREY);
    titleLine = addLine(*this, {0, middle.y - 100 - LINE_HEIGHT, stageWidth, LINE_HEIGHT}, DARK_GREY);
    unitLine = addLine(*this, {0, middle.y - 100, stageWidth, LINE_HEIGHT}, DARK_GREY);
    addButton("adClose", "×", {stageWidth - 70, 20, 50, 50}, false);
    addButton("adFinish", "閉じる", {middle.x - 125, middle.y + 50, 250, 50}, false);
    // The only button that reports a failure; the other two both count as an ordinary close.
    addButton("adFail", "再生失敗した", {middle.x - 125, middle.y + 150, 250, 50}, true);
}

void MaxStubVideoAdView::prepare(const std::string& label, const std::string& adUnitId,
                                 CloseCallback onClose) {
    titleLine->setText(label + " (VideoAd)");
    unitLine->setText(unitText(adUnitId));
    // Replaces a callback that has not run yet; the earlier one is then never called.
    closeCallback = std::move(onClose);
}

void MaxStubVideoAdView::addButton(const char* buttonName, const char* text, const Rect& area, bool failed) {
    const auto button = addNew<Sprite>();
    button->name = buttonName;
    button->addNew<Shape>(area, DARK_GREY);
    addLine(*button, area, WHITE, text);
    presses.push_back(button->on(PointerEventType::press, [this, failed](const PointerEvent&) {
        // The member is emptied before the call, so a second press finds nothing to run. It also
        // lets the callback call prepare() again: the new callback stays in the member while the
        // old one finishes from the local copy. The rewarded argument is false for each button.
        if (const auto callback = std::exchange(closeCallback, nullptr)) callback(false, failed);
    }));
}

MaxStubAdView::MaxStubAdView(const std::string& label, const std::string& adUnitId, double scale)
    : adScale(scale),
      adWidth(static_cast<int>(MREC_WIDTH * scale)),
      adHeight(static_cast<int>(MREC_HEIGHT * scale)) {
    name = fmt::format("MaxExtension_{}x{}", MREC_WIDTH, MREC_HEIGHT);
    const Rect box{0, 0, static_cast<double>(adWidth), static_cast<double>(adHeight)};
    addNew<Shape>(box, BLACK, 0.5);
    addCaption(*this, box, WHITE, label, adUnitId);
}

MaxStubBannerAdView::MaxStubBannerAdView(const std::string& label, const std::string& adUnitId,
                                         double adScale, int refreshSeconds)
    : area{0, 0, BANNER_WIDTH * adScale, BANNER_HEIGHT * adScale}, refreshInterval(refreshSeconds) {
    name = fmt::format("MaxExtension_{}x{}", BANNER_WIDTH, BANNER_HEIGHT);
    addNew<Shape>(area, BLACK, 0.5);
    panel = addNew<Sprite>();
    panel->name = "bannerPanel";
    panel->addNew<Shape>(area, LIGHT_GREY);
    addCaption(*panel, area, DARK_GREY, label, adUnitId);
    panelRelease = panel->on(PointerEventType::release, [this](const PointerEvent&) {
        // A placement chosen by hand stays until startRefresh() is called again. Starting from 1,
        // releases lead to 2, 0 and back to 1.
        stopRefresh();
        applyPlacement((placement + 1) % PLACEMENT_COUNT);
    });
    applyPlacement(1);
}

void MaxStubBannerAdView::startRefresh() {
    // Showing the banner twice must not start a second timer, as only one connection is kept for
    // stopRefresh() to end.
    if (refreshTimer.connected()) return;
    refreshTimer = runtime().every(refreshInterval * 1000.0, [this] {
        // Truncation maps 0.5 to 1.5 and so to index 1. This relies on random() staying below 1,
        // since 1 would give index 3, past the end of the table. The same placement may come up
        // twice running.
        applyPlacement(static_cast<int>(runtime().random() * PLACEMENT_COUNT));
    });
}

void MaxStubBannerAdView::applyPlacement(int index) {
    placement = index;
    const auto [scale, atBottom] = PLACEMENTS[index];
    panel->scaleX = panel->scaleY = scale;
    // Centres the panel across the area and sets it against the upper or lower edge. At an adScale
    // of 2 the area is 640x100, so the last placement puts it at x 96 and y 30.
    panel->moveTo({area.width * (1 - scale) / 2, atBottom ? area.height * (1 - scale) : 0});
}

}  // namespace tovaris
