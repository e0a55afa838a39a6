/*
 * Runs a web view against a local server whose replies the tests replace, and checks pixels,
 * title, location and reported links. The fixture sets a page and its style sheet, loads the page
 * and waits for its completion, so each test body starts with a finished page. Taps and drags from
 * the driver then make the view scroll or navigate.
 */
#include "platform/web/WebView.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "pilot/Driver.h"
#include "server/DevServer.h"

namespace tovaris {
namespace {

using server::Fault;
using testing::ElementsAre;

constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t BLUE = 0xff0000ff;

// A view of 400 by 400 pixels on a page 200 wide: a red link, then a blue one, each as high as the view.
class WebViewTest : public testing::Test {
protected:
    WebViewTest() {
        // Both replies must be set before the load asks for them. The relative css/look on
        // /shop/index resolves to /shop/css/look.
        server.setFault("/shop/index",
                        Fault::wrong(R"(<title> 店 </title><meta name="viewport" content="width=200">
            <link rel="stylesheet" href="css/look"><img src="gone.png" style="display: none">
            <a href="red" style="background: red"></a><a href="/blue" style="background: blue"></a>)"));
        server.setFault("/shop/css/look",
                        Fault::wrong("body { margin: 0 } a { display: block; height: 200px }"));
        load("https://api.tovaris.localhost/shop/index");
    }

    void load(const std::string& url) {
        bool done = false;
        // Connected before loadURL, so that a page which completes at once is still noticed.
        const Connection listener = view.completed.connect([&] { done = true; });
        view.loadURL(url);
        driver.until(
            "the page", [&] { return done; }, 10);
    }

    // Members are built in this order: the driver needs the server's address. They go in reverse,
    // the view first.
    server::DevServer server;
    Driver driver{{.server = server.address()}};
    WebView view{{100, 100, 400, 400}};
};

TEST_F(WebViewTest, DrawsThePageInItsRectangleScrollsAndHandsOverLinks) {
    std::vector<std::string> links;
    const Connection listener = view.locationChanging.connect([&](WebView::Navigation& navigation) {
        links.push_back(navigation.target);
        // Cancelling keeps the page in place, so the later tap still finds the blue link and the
        // location stays the same.
        navigation.cancelled = true;
    });
    EXPECT_EQ(view.title(), "店");
    // The page is 200 wide in 400 pixels, a scale of 2, so each link is 400 high. The view ends at
    // y 500: 490 is still red, while 510 lies outside and would be blue only if the page were not
    // clipped.
    EXPECT_EQ(driver.screenshot().pixelAt(300, 490), RED);
    EXPECT_NE(driver.screenshot().pixelAt(300, 510), BLUE);

    driver.tap(Point{300, 450});
    // Dragging up by 300 brings the top of the blue link from 500 to about 200. The drag itself
    // must not follow a link, or a third entry would appear below.
    driver.drag({300, 450}, {300, 150});
    EXPECT_EQ(driver.screenshot().pixelAt(300, 450), BLUE);
    driver.tap(Point{300, 450});

    EXPECT_THAT(links,
                ElementsAre("https://api.tovaris.localhost/shop/red", "https://api.tovaris.localhost/blue"));
    EXPECT_EQ(view.location(), "https://api.tovaris.localhost/shop/index");
}

TEST_F(WebViewTest, FollowsALinkThatNobodyCancelsAndSurvivesAnyBytes) {
    driver.tap(Point{300, 300});
    driver.frames(2);
    EXPECT_EQ(view.title(), "404 Not Found");

    // An empty page, broken bytes with unclosed tags, and huge sizes must each still report
    // completion, since load waits for it, and then take a tap.
    for (const char* page :
         {"", "\xff\xfe<<table><td><a href>", "<div style='height: 999999px; font-size: 99999px'>あ"}) {
        server.setFault("/odd", Fault::wrong(page));
        load("https://api.tovaris.localhost/odd");
        EXPECT_EQ(view.title(), "");
        driver.tap(Point{300, 300});
    }
}

TEST_F(WebViewTest, RefusesAnAddressNoRequestCanGoToAndFailsALinkToOne) {
    for (const char* url :
         {"https://api tovaris/page", "ftp://api.tovaris.localhost/page", "/shop/index", ""}) {
        EXPECT_THROW(view.loadURL(url), std::invalid_argument) << url;
    }
    EXPECT_EQ(view.title(), "店");

    server.setFault("/ftp", Fault::wrong("<a href='ftp://api.tovaris.localhost/file' style='display: block; "
                                         "height: 400px'></a>"));
    load("https://api.tovaris.localhost/ftp");
    bool failed = false;
    const Connection listener = view.failed.connect([&] { failed = true; });
    // A link has no caller to throw to, so an address that loadURL would refuse is reported
    // through the failed signal.
    driver.tap(Point{300, 300});
    driver.frames();
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace tovaris
