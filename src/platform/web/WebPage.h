#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/Geometry.h"
#include "platform/display/Ref.h"

namespace tovaris {

class BitmapData;

// One HTML document, laid out and drawn by litehtml. It does no loading of its own. Lengths are CSS pixels.
class WebPage {
public:
    WebPage(std::string url, std::string html);
    ~WebPage();

    // Reads the document, and returns the addresses of the style sheets and images that it still lacks.
    // Call it again once they have been supplied. All that follows needs a parsed document.
    std::set<std::string> parse();
    // Empty bytes stand for a resource that could not be had.
    void supply(const std::string& url, std::string bytes);

    const std::string& url() const;
    const std::string& title() const;
    std::optional<double> viewportWidth() const;

    // The whole page as a view of this size lays it out; at least as high as the view.
    Ref<BitmapData> render(int width, int height);
    // The address of the link at a point of the last picture, or the empty text.
    std::string linkAt(Point point);

private:
    class Host;
    std::unique_ptr<Host> host_;
};

}  // namespace tovaris
