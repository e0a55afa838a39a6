#include <gtest/gtest.h>

#include "Main.h"
#include "pop/HintPop.h"
#include "server/DevServer.h"
#include "support/FixtureFlat.h"
#include "system/Ad/AdManager.h"

namespace tovaris {
namespace {

// On a phone the result's rectangle ad is a native view that takes every touch beneath it. A close pressed
// while the hint dialog still opens must not bring that ad back over the open dialog.
TEST(VideoOffers, AHintClosedWhileStillOpeningStaysClosable) {
    server::DevServer server;
    FixtureFlat flat("BABY", {}, {.device = DeviceKind::android, .server = server.address()});
    flat.search(1);
    for (int misses = 0; misses < 3; ++misses) flat.player.miss();
    flat.player.readTalk();
    flat.game.tapWhenReady("_resultPop/_hintBtn");
    ASSERT_FALSE(flat.game.find("nativeMRec"));
    const auto hint = flat.game.findOfType<HintPop>();
    ASSERT_TRUE(hint->isPlaying()) << "the dialog should still be opening";
    flat.game.tap("_hintPop/_closeBtn");

    flat.game.tapWhenReady("_hintPop/_closeBtn");
    flat.game.until(
        "the dialog to close", [&] { return !hint->visible; }, 60);
    EXPECT_TRUE(flat.game.find("nativeMRec")) << "the ad comes back once the dialog has closed";
    flat.game.tapWhenReady("_resultPop/_retrayBtn");
}

}  // namespace
}  // namespace tovaris
