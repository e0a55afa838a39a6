/*
 * Covers the parsing of an event's level text and the behaviour of the built-in advertisement
 * stub. The stub puts its panels on the stage and reports through `events`, while a `Driver` taps
 * its buttons and lets time pass. Each stub test makes its driver first, because the extension
 * needs the running stage.
 */
#include "extensions/MaxExtension.h"

#include <gmock/gmock.h>

#include <set>

#include "pilot/Driver.h"
#include "platform/display/Stage.h"

namespace tovaris {
namespace {

TEST(MaxEvent, ReadsTheLevelText) {
    struct Case {
        const char *level, *unit, *dsp, *error;
    };
    // Commas separate the entries and empty ones are skipped. The first `AdUnitID` wins, names
    // must match in case, and a value may contain a colon but ends at the next comma. Tabs vanish
    // while spaces stay.
    const Case cases[] = {
        {"AdUnitID:abc , DspName:Net", "abc", "Net", ""},
        {" AdUnitID:abc\t,DspName:Net ", " abc", "Net ", ""},
        {",,AdUnitID:x,, ,DspName:y,AdUnitID:z,", "z", "y", ""},
        {"ErrorMessage:load: failed, twice,aduniTid:x", "", "", "load: failed"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const MaxEvent event = MaxEvent::parse("didLoad", c.level);
        EXPECT_EQ(event.adUnitID, c.unit);
        EXPECT_EQ(event.dspName, c.dsp);
        EXPECT_EQ(event.errorMessage, c.error);
        EXPECT_EQ(event.creativeId, "");
    }
}

TEST(MaxStub, AnswersInsideTheCallAndLeavesNothingBehind) {
    Driver driver;
    MaxExtension extension(runtime().stage());
    std::vector<std::string> notices;
    const auto listener = extension.events.connect(
        [&](const MaxEvent& event) { notices.push_back(event.type + " " + event.adUnitID); });
    EXPECT_FALSE(extension.isReadyInterstitialAd());
    extension.initialize();
    extension.createBanner("b", MaxAdViewPosition::BOTTOM_CENTER);
    extension.hideBanner("unused");
    extension.initInterstitialAd("i");
    EXPECT_TRUE(extension.isReadyInterstitialAd());
    for (const char* button : {"adClose", "adFail"}) {
        // The second round shows that an interstitial can be shown again after it was closed,
        // without another `initInterstitialAd`.
        extension.showInterstitialAd();
        driver.tap(button);
    }
    // Notices are collected in the order of the calls, with no waiting in between; the start-up
    // notice has no ad unit and says `null`.
    EXPECT_THAT(notices,
                testing::ElementsAre("didInitializeSdk null", "didLoad b", "didAdCollapsed b", "didDisplay i",
                                     "didHide i", "didDisplay i", "didFailToDisplay i"));
    extension.dispose();
    EXPECT_EQ(runtime().stage().numChildren(), 0);
}

TEST(MaxStub, TheBannerMovesAboutUntilItIsTapped) {
    Driver driver;
    MaxExtension extension(runtime().stage());
    extension.createBanner("b", MaxAdViewPosition::BOTTOM_CENTER);
    extension.showBanner("b");
    // The 320 by 50 banner is shown at twice its size.
    EXPECT_EQ(driver.get("MaxExtension_320x50")->bounds(), (Rect{0, 1020, 640, 100}));
    const auto panel = driver.get("bannerPanel");
    // Waits through thirty spells of 15 seconds and counts distinct positions. The set starts
    // empty on each call, so the count after the tap is not mixed with earlier places.
    const auto placementsSeen = [&] {
        std::set<std::pair<double, double>> seen;
        for (int refresh = 0; refresh < 30; ++refresh) {
            driver.wait(15'000);
            seen.emplace(panel->x, panel->y);
        }
        return seen.size();
    };
    EXPECT_EQ(placementsSeen(), 3U);
    driver.tap(*panel);
    // One position over all thirty waits means that the tap stopped the moves for good, not just
    // for the next one.
    EXPECT_EQ(placementsSeen(), 1U);
}

}  // namespace
}  // namespace tovaris
