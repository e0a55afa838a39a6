/*
 * Keeps one panel for the object's whole life and opens or closes it by moving it between the
 * stage origin and a parked position. The constructor lays out the parts first, because the page
 * object is built from the rectangle that the layout returns. Opening runs the loading animation
 * until the page signals that it is shown; closing ends the animation, stops the page and then
 * passes the code to the callback.
 */
#include "Appjisha.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "platform/display/Bitmap.h"

namespace tovaris {
namespace {

constexpr double MAX_VISIBLE_HEIGHT = Main::stageHeight + 160;
// What the frame and the heading take from the page.
constexpr double FRAME_WIDTH = 20;
constexpr double FRAME_HEIGHT = 120;

}  // namespace

// layOut() runs inside the initialiser list, before the callback and the connections exist, so it
// may use only the base clip and its children.
Appjisha::Appjisha(Sprite& mainClip, const AdClient& client, Ref<BitmapData> haikei,
                   Ref<BitmapData> closeButton, Ref<BitmapData> title)
    : MovieClip("ad/Appjisha"), main(mainClip), adAppJisha(client, layOut()) {
    clip("mc_haikei")->addNew<Bitmap>()->showCentred(std::move(haikei));
    clip("button_close")->addNew<Bitmap>(std::move(closeButton));
    clip("mc_moji")->addNew<Bitmap>(std::move(title));

    closePress =
        clip("button_close")->on(PointerEventType::press, [this](const PointerEvent&) { call_stop(0); });
    pageShown = adAppJisha.shown.connect([this] { setLoading(false); });
    moveTo(AdPage::PARKED);
    setLoading(false);
}

Rect Appjisha::layOut() {
    const double width = AdPage::visibleSize().x;
    const double height = std::min(AdPage::visibleSize().y, MAX_VISIBLE_HEIGHT);
    // Half of what the screen has beyond the stage, so each part moves to the visible edge. With a
    // screen 100 wider than the stage, dx is 50: the close button goes 50 right, the heading and
    // the page corner 50 left.
    const double dx = (width - Main::stageWidth) / 2;
    const double dy = (height - Main::stageHeight) / 2;
    const auto shift = [this](const char* child, double right, double down) {
        MovieClip& part = *clip(child);
        part.moveTo({part.x + right, part.y + down});
    };
    shift("button_close", dx, -dy);
    shift("mc_moji", -dx, -dy);
    shift("mc_in", -dx, -dy);

    // Read after the shift above, or the page would start at the unshifted corner.
    const Point corner = clip("mc_in")->position();
    const Rect page{std::trunc(corner.x), std::trunc(corner.y), std::trunc(width - FRAME_WIDTH),
                    std::trunc(height - FRAME_HEIGHT)};
    clip("anim_loading")->y = page.centre().y;
    return page;
}

void Appjisha::_start() {
    main.addChild(shared_from_this());
    moveTo({0, 0});
    // Comes before start(), so that a page shown during that call still ends the animation.
    setLoading(true);
    adAppJisha.start();
}

void Appjisha::call_stop(int code) {
    moveTo(AdPage::PARKED);
    setLoading(false);
    adAppJisha.stop();
    // Runs on a copy, so the callback may replace or clear stopCallback while it is running.
    if (const auto callback = stopCallback) callback(code);
}

void Appjisha::setLoading(bool loading) {
    MovieClip& animation = *clip("anim_loading");
    animation.visible = loading;
    loading ? animation.play() : animation.stop();
}

}  // namespace tovaris
