#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "platform/display/Ref.h"

namespace tovaris {

class Bitmap;
class Sprite;
class WebPage;
struct HttpResponse;

// A web page floating above the stage: HTML, style sheets and images, but no scripts. It scrolls by dragging.
// The page is laid out as wide as its viewport tag says, or else as the view is in points.
class WebView {
public:
    struct Navigation {
        std::string target;
        bool cancelled = false;  // Set by a listener to keep the view where it is.
    };

    explicit WebView(const Rect& viewPort);
    ~WebView();

    Signal<> completed;  // Also for an error page that a server sent.
    Signal<> failed;
    Signal<Navigation&> locationChanging;  // A link was tapped.

    // Gives up any earlier load. The old page stays until the new one has arrived whole. An address that no
    // request can go to (not a whole http or https one) is refused at once with std::invalid_argument.
    void loadURL(const std::string& url);
    std::string title() const;
    std::string location() const;

    // In device pixels.
    void setViewPort(const Rect& viewPort);
    void setVisible(bool visible);

private:
    void pageArrived(const HttpResponse& response);
    void fetchMissingResources();
    void redraw();
    void scrollTo(double offset);
    void listenToPointer();
    void followLinkAt(Point inView);

    struct Drag {
        double startY;
        double startOffset;
        bool moved = false;
    };

    Ref<Sprite> frame_;  // Its coordinates are CSS pixels.
    Ref<Bitmap> picture_;
    Rect viewPort_;
    std::unique_ptr<WebPage> page_;
    std::unique_ptr<WebPage> arriving_;
    std::vector<Connection> requests_;
    std::optional<Drag> drag_;
    std::vector<Connection> pointerListeners_;
};

}  // namespace tovaris
