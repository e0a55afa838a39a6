/*
 * Loads a page with its style sheets and images, shows it as one tall picture in a clipped frame,
 * and turns drags into scrolling and taps into navigation. A load builds `arriving_` in rounds of
 * requests, and only a round with nothing missing moves it to `page_` and draws it. Scrolling
 * shifts the picture within the frame without a new layout. A tapped link is offered to the
 * listeners of locationChanging, then goes back through loadURL.
 */
#include "platform/web/WebView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"
#include "platform/native/NativeLayers.h"
#include "platform/web/WebPage.h"

namespace tovaris {
namespace {

// A pointer that has moved this many CSS pixels is scrolling, not tapping.
constexpr double DRAG_THRESHOLD = 10;

}  // namespace

WebView::WebView(const Rect& viewPort)
    : frame_(std::make_shared<Sprite>()), picture_(frame_->addNew<Bitmap>()) {
    frame_->name = "WebView";
    addNativeView(frame_, NativeLevel::webView);
    setViewPort(viewPort);
    listenToPointer();
}

WebView::~WebView() {
    frame_->removeFromParent();
}

void WebView::loadURL(const std::string& url) {
    // Comes before the check, so even a refused address ends the earlier load.
    requests_.clear();
    if (!isWebAddress(url)) throw std::invalid_argument("No page can be fetched from " + url);
    requests_.push_back(runtime().service<Http>().send(
        {url}, [this](const HttpResponse& response) { pageArrived(response); }));
}

std::string WebView::title() const {
    return page_ ? page_->title() : "";
}

std::string WebView::location() const {
    return page_ ? page_->url() : "";
}

void WebView::setViewPort(const Rect& viewPort) {
    viewPort_ = viewPort;
    frame_->moveTo({viewPort.x, viewPort.y});
    redraw();
}

void WebView::setVisible(bool visible) {
    frame_->visible = visible;
}

void WebView::pageArrived(const HttpResponse& response) {
    if (!response.completed()) return failed.emit();
    // Takes the address from the response, as relative links are resolved against it.
    arriving_ = std::make_unique<WebPage>(response.url, response.body);
    fetchMissingResources();
}

// Goes on in rounds, because a style sheet may name images and further sheets.
void WebView::fetchMissingResources() {
    requests_.clear();
    for (const std::string& url : arriving_->parse()) {
        requests_.push_back(runtime().service<Http>().send({url}, [this, url](const HttpResponse& response) {
            // A failure is supplied as empty bytes; left out, it would be missing again in every
            // round and the load would never end.
            arriving_->supply(url, response.status == 200 ? response.body : "");
            // Waits for the last answer of the round, so that the page is parsed once for the
            // batch and not once for each file.
            if (std::ranges::none_of(requests_, &Connection::connected)) fetchMissingResources();
        }));
    }
    if (!requests_.empty()) return;

    page_ = std::move(arriving_);
    // A new page starts at its top. This must precede redraw(), which keeps the present offset.
    picture_->y = 0;
    redraw();
    completed.emit();
}

void WebView::redraw() {
    const bool aboveScreen = viewPort_.bottom() <= 0;
    if (!page_ || viewPort_.empty() || aboveScreen) {
        picture_->bitmapData = nullptr;
        return;
    }
    // A view 720 by 900 on a page 640 wide has zoom 1.125 and shows 800 CSS pixels of height.
    // Without a viewport tag, density 2 would give a width of 360.
    const double width = page_->viewportWidth().value_or(viewPort_.width / runtime().device().density);
    const double zoom = viewPort_.width / width;
    const double height = viewPort_.height / zoom;
    frame_->scaleX = frame_->scaleY = zoom;
    frame_->clipRect = Rect{0, 0, width, height};
    picture_->bitmapData =
        page_->render(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    // A new layout may be shorter, so the old offset is brought back into range.
    scrollTo(-picture_->y);
}

void WebView::scrollTo(double offset) {
    // A picture 3000 high with 800 in view scrolls from 0 to 2200; one that fits stays at 0.
    const double hidden = picture_->height() - viewPort_.height / frame_->scaleY;
    picture_->y = -std::floor(std::clamp(offset, 0.0, std::max(hidden, 0.0)));
}

void WebView::listenToPointer() {
    const auto listen = [this](PointerEventType type, const std::function<void(Point)>& handle) {
        pointerListeners_.push_back(
            frame_->on(type, [handle](const PointerEvent& event) { handle(event.local); }));
    };
    listen(PointerEventType::press, [this](Point at) { drag_ = Drag{at.y, -picture_->y}; });
    listen(PointerEventType::rollOut, [this](Point) { drag_.reset(); });
    listen(PointerEventType::move, [this](Point at) {
        if (!drag_) return;
        // Once set, `moved` stays set, so a drag that returns to its start does not count as a
        // tap.
        drag_->moved |= std::abs(at.y - drag_->startY) >= DRAG_THRESHOLD;
        // Pressed at 300 with offset 100 and moved to 250, the page goes to offset 150.
        if (drag_->moved) scrollTo(drag_->startOffset + drag_->startY - at.y);
    });
    listen(PointerEventType::release, [this](Point at) {
        const bool tapped = drag_ && !drag_->moved;
        drag_.reset();
        if (tapped) followLinkAt(at);
    });
}

void WebView::followLinkAt(Point inView) {
    // From view to page: with the picture at -150, a tap at 40 hits the page at 190.
    Navigation navigation{page_->linkAt({inView.x, inView.y - picture_->y})};
    // As in any browser, a page from the network cannot point at local files.
    if (navigation.target.empty() || navigation.target.starts_with("file:")) return;

    // Listeners get the object itself, so both a cancellation and a changed target count below.
    locationChanging.emit(navigation);
    if (navigation.cancelled) return;
    try {
        loadURL(navigation.target);
    } catch (const std::invalid_argument&) {
        failed.emit();  // As it would for a page that never arrives.
    }
}

}  // namespace tovaris
