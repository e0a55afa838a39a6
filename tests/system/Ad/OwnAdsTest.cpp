/*
 * Checks the maker's own web-page ads: Zengamen, which fills the screen and gives up when its page
 * is bad or late, and Appjisha, a wall that stays open until the player closes it. A test sets a
 * fault on the local server, starts a panel through the fixture's helpers, lets frames or time
 * pass, and then looks at the panel, the web view's place, the server's request log and the links
 * opened in the browser. The fixture counts stop callbacks in stops, which tells a panel that was
 * closed from one that failed before it was ever shown.
 */
#include <gmock/gmock.h>

#include "Appjisha.h"
#include "OpScene.h"
#include "Zengamen.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "support/OnlineGame.h"
#include "support/Printers.h"

namespace tovaris {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr const char* WALL = "/prof/index_ver3.php";
constexpr const char* FULL_SCREEN = "/app_cm/300x250_disp_ver2.php";
const AdClient CLIENT{settings::API_HOST, Main::appID, "1.2"};

// Where a web view shows a page, in stage units.
std::optional<Rect> pageArea(Driver& driver) {
    // A web view may exist while its page is kept out of sight above the stage. A negative y
    // therefore counts as no page, just like a missing view.
    const auto view = driver.find("WebView");
    if (!view || view->y < 0) return std::nullopt;
    // The view's bounds are in screen pixels, so the inverse of the stage's transform brings them
    // back to stage units.
    return runtime().stage().toScreen().inverse()->apply(view->globalBounds());
}

class OwnAdsTest : public testing::Test {
protected:
    // Starts a panel without running a frame, so a test can see what _start() does at once. The
    // callback is set first, because a panel may end during the start.
    template <class Panel, class... Images>
    Ref<Panel> launch(OnlineGame& game, const AdClient& client, Images... images) {
        auto panel = std::make_shared<Panel>(game.main(), client, runtime().art().image(images)...);
        panel->setStopCallback([this](int) { ++stops; });
        panel->_start();
        return panel;
    }
    // The five frames give the page time to be asked for and to arrive; a test of an immediate
    // failure uses launch() instead.
    template <class Panel, class... Images>
    Ref<Panel> start(OnlineGame& game, Images... images) {
        auto panel = launch<Panel>(game, CLIENT, images...);
        game.frames(5);
        return panel;
    }
    Ref<Appjisha> launchWall(OnlineGame& game, const AdClient& client) {
        return launch<Appjisha>(game, client, "JishaHaikei", "JishaCloseBtn", "JishaTitle");
    }
    Ref<Appjisha> startWall(OnlineGame& game) {
        const auto wall = launchWall(game, CLIENT);
        game.frames(5);
        return wall;
    }

    // Both members belong to the fixture, so they outlive the games and panels that the test
    // bodies create and that refer to them.
    server::DevServer server;
    int stops = 0;
};

TEST_F(OwnAdsTest, TheFullScreenPageFillsItsFrameOnEveryDevice) {
    // The stage keeps at least 640 by 1120 units: a taller screen adds height, as with 1269 on the
    // iPhone, and a wider one adds width, as with 840 on the iPad. The page must be told the
    // enlarged size.
    const std::pair<DeviceKind, std::string> devices[] = {{DeviceKind::desktop, "d_h=1120&d_w=640"},
                                                          {DeviceKind::iphone, "d_h=1269&d_w=640"},
                                                          {DeviceKind::ipad, "d_h=1120&d_w=840"},
                                                          {DeviceKind::android, "d_h=1208&d_w=640"}};
    for (const auto& [device, size] : devices) {
        SCOPED_TRACE(size);
        OnlineGame game(server, device);
        const auto ad = start<Zengamen>(game);
        // The dot after php stands for the question mark, which is an operator in a regular
        // expression. The number in xram varies, so any digits will do.
        EXPECT_THAT(
            server.requests(FULL_SCREEN).back().target,
            MatchesRegex(".*php.app_id=177&" + size + "&v_no=1.2&airVer=1&platform=native&xram=[0-9]+"));
        const Rect page = pageArea(game).value();
        const Rect frame = ad->findChild("mc_adDummy")->bounds();
        // One unit of tolerance allows for rounding between stage units and screen pixels.
        EXPECT_NEAR(page.x, frame.x, 1);
        EXPECT_NEAR(page.y, frame.y, 1);
        EXPECT_NEAR(page.width, frame.width, 1);

        // Five seconds is past the three-second limit on a late page, which must not apply to a
        // page that has arrived.
        game.wait(5000);
        game.tap("button_close");
        EXPECT_FALSE(ad->isStart() || pageArea(game));
    }
    EXPECT_EQ(stops, 4);
}

TEST_F(OwnAdsTest, ABadPageIsNeverShown) {
    OnlineGame game(server);
    const auto titled = [](const std::string& title) {
        return Fault::wrong("<title>" + title + "</title>広告");
    };
    // An error page may come as an ordinary reply, so its title gives it away, in English or
    // Japanese. An empty title and a reply that is cut off count as bad too.
    for (const Fault& fault :
         {titled("Error 404"), titled("Page Not Found"), titled("このページがありません"),
          titled("404 Not Found"), titled(""), Fault::cut()}) {
        server.setFault(FULL_SCREEN, fault);
        server.setFault(WALL, fault);
        const auto ad = start<Zengamen>(game);
        EXPECT_FALSE(ad->isStart() || pageArea(game));
        // The failed ad must also let touches through, or an invisible panel would block the game.
        EXPECT_FALSE(game.touchPoint(*ad));
        const auto wall = startWall(game);
        // The wall, unlike the full-screen ad, stays open without its page and needs the tap below
        // to end it.
        EXPECT_TRUE(wall->isStart() && !pageArea(game));
        game.tap("button_close");
    }
    // Waits past the three-second limit, so a timer left behind by a failed ad would raise the
    // count above one per wall, six for the six faults.
    game.wait(4000);
    EXPECT_EQ(stops, 6);  // The walls alone.
}

// A server name that no address can hold, as a misspelt one would be, fails each page as its load begins.
TEST_F(OwnAdsTest, APageThatCannotBeAskedForFailsAtOnce) {
    OnlineGame game(server);
    const AdClient misspelt{"api tovaris", Main::appID, "1.2"};
    // launch() runs no frame, so the failure has to be known by the time _start() returns.
    const auto ad = launch<Zengamen>(game, misspelt);
    EXPECT_FALSE(ad->isStart());
    game.wait(4000);
    EXPECT_EQ(stops, 0) << "a failed full-screen ad has no time-out";

    const auto wall = launchWall(game, misspelt);
    EXPECT_TRUE(wall->isStart() && wall->clip("anim_loading")->visible) << "the wall waits to be closed";
    game.frames(5);
    EXPECT_FALSE(pageArea(game));
    game.tap("button_close");
    EXPECT_FALSE(wall->isStart());
    EXPECT_EQ(stops, 1);
}

TEST_F(OwnAdsTest, WithoutAServerTheFullScreenAdLeavesNoTrace) {
    GameDriver game;
    game.settle();
    const auto ad = std::make_shared<Zengamen>(game.main(), CLIENT);
    ad->_start();
    // Checked before any frame runs: the background must not flash up even for a moment.
    EXPECT_FALSE(ad->clip("mc_haikei")->shown());
    game.frames();
    EXPECT_FALSE(ad->isStart());
}

TEST_F(OwnAdsTest, AServerThatNeverAnswersDoesNotKeepThePlayerOnTheTitle) {
    // The fault is set before the game is built, so that its very first requests already go
    // unanswered.
    server.setFault("/", Fault::silent());
    GameDriver game(optionsFor(server));
    game.settle();
    // Just over the three seconds that the full-screen ad waits for its page, after which the
    // start button must be within reach.
    game.wait(3200);
    game.tap("_startBtn");
    game.until(
        "the opening", [&] { return game.findOfType<OpScene>() != nullptr; }, 150);
    game.settle();
    // The ad was really asked for, and giving up did not lead to a second request.
    EXPECT_EQ(server.requests(FULL_SCREEN).size(), 1u);
}

TEST_F(OwnAdsTest, ALatePageEndsTheFullScreenAdAfterThreeSecondsAndStaysOutOfSight) {
    OnlineGame game(server);
    server.setFault(FULL_SCREEN, Fault::slow(std::chrono::hours(1)));
    const auto ad = start<Zengamen>(game);
    // The frames run by start() count towards the three seconds as well, so this check falls just
    // before the limit and the one 200 ms later just after it.
    game.wait(2700);
    EXPECT_TRUE(ad->isStart());
    game.wait(200);
    EXPECT_FALSE(ad->isStart() || ad->parent());

    // The page's image serves as the signal: a further request for it shows that the late page has
    // reached the web view and is being laid out.
    const size_t images = server.requests("/static/oden.svg").size();
    server.clearFaults();
    game.until(
        "the late page", [&] { return server.requests("/static/oden.svg").size() > images; }, 10'000'000);
    game.frames(3);
    EXPECT_FALSE(pageArea(game));
    // The late arrival must not report the end a second time.
    EXPECT_EQ(stops, 1);
}

TEST_F(OwnAdsTest, TheWallKeepsAGoodPageAndSendsItsLinksToTheBrowser) {
    OnlineGame game(server);
    server.setFault(WALL, Fault::cut());
    const auto wall = startWall(game);
    server.clearFaults();
    // The first reopening replaces the failed page with a good one, and the second shows that same
    // page again. That makes two requests in all, not three.
    for (int reopening = 0; reopening < 2; ++reopening) {
        game.tap("button_close");
        EXPECT_FALSE(pageArea(game));
        wall->_start();
        game.frames(5);
        EXPECT_EQ(pageArea(game), (Rect{10, 110, 620, 1000}));
    }
    ASSERT_EQ(server.requests(WALL).size(), 2u);
    EXPECT_THAT(
        server.requests(WALL)[1].target,
        MatchesRegex(".*php.app_id=177&v_no=1.2&width=620&height=1000&airVer=1&platform=native&xram=[0-9]+"));

    // The point lies inside the page area, which spans 10 to 630 across and 110 to 1110 down.
    game.tap(Point{320, 300});
    EXPECT_THAT(runtime().desktop().openedUrls(),
                ElementsAre("https://api.tovaris.localhost/store?app=oden"));
    EXPECT_TRUE(server.requests("/store").empty());
}

TEST_F(OwnAdsTest, TheAdNetworksTrackerAndWhatFollowsItStayInTheView) {
    OnlineGame game(server);
    const auto linkTo = [](const std::string& url) {
        // The link is 900 pixels high, so the same tap hits it on both pages.
        return Fault::wrong("<title>ad</title><a style='display: block; height: 900px' href='" + url +
                            "'></a>");
    };
    server.setFault(WALL, linkTo(std::string("http://") + settings::AD_CLICK_HOST + "/click"));
    server.setFault("/click", linkTo("/store"));
    const auto wall = startWall(game);
    game.tap(Point{320, 300});
    // The first tap follows the tracker's link and the second the link on the page it led to. A
    // store link straight from the wall goes to the browser, but one reached through the tracker
    // loads in the view, so the server sees the request.
    game.tap(Point{320, 300});
    EXPECT_EQ(server.requests("/store").size(), 1u);
    EXPECT_TRUE(runtime().desktop().openedUrls().empty());
}

}  // namespace
}  // namespace tovaris
