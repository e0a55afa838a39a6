/*
 * Opens an ad, a web page, a native sheet and a permission alert over the stage and checks which
 * one takes a touch. Each view hangs below the overlay, so the owner of a touch is found by
 * climbing from the object hit to the overlay's child. The test then closes the views from the top
 * down, and each closing must uncover the next level.
 */
#include "platform/native/NativeLayers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "pilot/Driver.h"
#include "platform/display/PointerRouter.h"
#include "platform/display/Shape.h"
#include "platform/native/NativeScreen.h"
#include "platform/web/WebView.h"
#include "server/DevServer.h"

namespace tovaris {
namespace {

// One native view of each level, each covering the whole screen, opened in every order: a touch always
// reaches the highest level still open, and the alert can always be answered.
class NativeLayersTest : public testing::Test {
protected:
    // Listed in ascending order, which the walk through the permutations relies on.
    enum View { AD, WEB, SCREEN, ALERT };

    // Set before any view opens, so that the web view has a page to finish loading.
    NativeLayersTest() { server.setFault("/page", server::Fault::wrong("<body style='background: red'>")); }

    void open(View view) {
        switch (view) {
            case AD:
                ad = std::make_shared<Sprite>();
                ad->addNew<Shape>(screen(), 0xffffff);
                ad->name = "ad";
                addNativeView(ad, NativeLevel::adView);
                break;
            case WEB: {
                web = std::make_unique<WebView>(screen());
                bool loaded = false;
                // Lives to the end of this case, past the wait below; dropped earlier, the flag
                // would never be set.
                const Connection listener = web->completed.connect([&] { loaded = true; });
                web->loadURL("https://api.tovaris.localhost/page");
                driver.until(
                    "the page", [&] { return loaded; }, 10);
                break;
            }
            case SCREEN: sheet = std::make_unique<NativeScreen>("native/ShareSheet", 0.7); break;
            case ALERT: alert.ask("title", "message", [this](bool) { answered = true; }); break;
        }
    }

    // The view that takes a touch in the middle of the screen, named after a button of it.
    std::string touched() const {
        // Each view covers the middle, so the answer depends on their order alone and not on their
        // shapes.
        const Rect whole = screen();
        const DisplayObject* view =
            viewOf(runtime().pointer().targetAt({whole.width / 2, whole.height / 2}).get());
        for (const char* name : {"ad", "WebView", "shareClose", "alertAllow"}) {
            // A closed view has no object of that name and is passed over. Comparing whole views
            // rather than objects lets any part of a view stand for it.
            if (const auto known = driver.find(name); known && viewOf(known.get()) == view) return name;
        }
        // An object outside the overlay climbs to the root of its own tree, which matches none of
        // the views.
        return "the stage";
    }

    // The native view that holds the object.
    static const DisplayObject* viewOf(const DisplayObject* object) {
        while (object->parent() && object->parent() != &runtime().overlay()) object = object->parent();
        return object;
    }

    static Rect screen() {
        const DeviceProfile& device = runtime().device();
        return {0, 0, 1.0 * device.screenWidth, 1.0 * device.screenHeight};
    }

    server::DevServer server;
    // Needs the server's address, so the server comes first. The views come after, and so are
    // destroyed while the runtime still exists.
    Driver driver{{.device = DeviceKind::iphone, .server = server.address()}};
    Ref<Sprite> ad;
    std::unique_ptr<WebView> web;
    std::unique_ptr<NativeScreen> sheet;
    PermissionAlert alert;
    bool answered = false;
};

TEST_F(NativeLayersTest, AViewLiesAboveEveryViewOfALowerLevelWhicheverOpenedFirst) {
    // next_permutation goes upwards and reports false after the last order, so starting from the
    // sorted one visits all 4! = 24.
    std::array order{AD, WEB, SCREEN, ALERT};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        for (const View view : order) open(view);
        EXPECT_EQ(touched(), "alertAllow");
        // Answering closes the alert; had another view covered the button, the callback would not
        // have run.
        driver.tap("alertDeny");
        EXPECT_TRUE(answered);
        EXPECT_EQ(touched(), "shareClose");
        sheet.reset();
        EXPECT_EQ(touched(), "WebView");
        web.reset();
        EXPECT_EQ(touched(), "ad");
        ad->removeFromParent();
        // Cleared so that the next round has to earn its own answer. By now all four views are
        // closed, and the next order starts from an empty overlay.
        answered = false;
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace tovaris
