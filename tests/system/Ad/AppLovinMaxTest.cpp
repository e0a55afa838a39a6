/*
 * Plays the game's ads against a scripted ad network and a local server, and checks what the
 * player gets and when loads are made. Each test builds a ServedGame first and then sets the
 * stock, video length or reward delay on the object that network() fetches from the runtime. The
 * server's reply at UNIT_IDS names the ad units, and loading waits for both that reply and the
 * advertising identifier. Time passes only as the tests call for it, so the delays can be checked
 * closely.
 */
#include <gmock/gmock.h>

#include "Main.h"
#include "platform/native/AdStandIn.h"
#include "support/ServedGame.h"
#include "system/Ad/AdManager.h"

namespace tovaris {
namespace {

using enum VideoAdResult;
using testing::ElementsAre;

constexpr const char* UNIT_IDS = "/api_v1/get_max.php";

AdNetwork& network() {
    return runtime().service<AdNetwork>();
}

TEST(AppLovinMax, DecidesTheRewardAndReportsItOnceToARunningApp) {
    struct Case {
        const char* what;
        double videoMillis;
        double rewardDelayMillis;
        double watchMillis;
        std::vector<const char*> taps;
        VideoAdResult result;
    };
    // Fifteen seconds of watching earn the reward however the video ends: 14,500 ms then a close
    // is CANCELED, 15,000 ms is FINISHED, and so is a failure after 20,000 ms. A tap on the ad
    // earns it even at 3 seconds. A reward notice may trail the closing by 700 ms, but one that
    // trails by 1,500 ms comes too late.
    const Case cases[] = {
        {"watched to the end", 5000, 0, 5100, {"adFinish"}, FINISHED},
        {"closed early", 30000, 0, 14500, {"adClose"}, CANCELED},
        {"closed after fifteen seconds", 30000, 0, 15000, {"adClose"}, FINISHED},
        {"tapped, then closed", 30000, 0, 3000, {"adLink", "adClose"}, FINISHED},
        {"failed at once", 30000, 0, 0, {"adFail"}, FAILED},
        {"failed after fifteen seconds", 30000, 0, 20000, {"adFail"}, FINISHED},
        {"rewarded just after closing", 5000, 700, 5100, {"adFinish"}, FINISHED},
        {"rewarded too late", 5000, 1500, 5100, {"adFinish"}, CANCELED},
    };
    ServedGame phone(DeviceKind::iphone);
    phone.startWithAds();
    // One phone serves all the cases, so the events pile up: five of the eight cases finish, and
    // each adds a single RV-Hint.
    std::vector<std::string> expectedEvents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        network().videoMillis = c.videoMillis;
        network().rewardDelayMillis = c.rewardDelayMillis;
        std::vector<VideoAdResult> results;
        int earned = 0;
        phone.ads().playRewardedAd(
            "Hint",
            [&](VideoAdResult result) {
                // The suspension must be over before the result is heard, so that the handler acts
                // on a running game.
                EXPECT_FALSE(phone.game.main().chudanFlg());
                results.push_back(result);
            },
            [&] { ++earned; });
        EXPECT_TRUE(phone.game.main().chudanFlg());
        phone.game.wait(c.watchMillis);
        for (const char* button : c.taps) phone.game.tap(button);
        // Two seconds outlast the longest reward delay, 1,500 ms, so a late or repeated callback
        // would show up in the checks below.
        phone.game.wait(2000);

        EXPECT_THAT(results, ElementsAre(c.result));
        EXPECT_EQ(earned, c.result == FINISHED ? 1 : 0);
        // An unrewarded case must leave the time of the last reward alone. The closest one is the
        // immediate failure: the case before it ended with this two-second wait and it adds its
        // own, so about 4 seconds have passed, which is not below 3.
        EXPECT_EQ(phone.ads().getLastRewardVideoSec() < 3, c.result == FINISHED);
        if (c.result == FINISHED) expectedEvents.push_back("RV-Hint");
        EXPECT_EQ(phone.events(), expectedEvents);
    }
}

TEST(AppLovinMax, RetriesFailedLoadsWithADoublingDelayAndHoldsThemWhileSuspended) {
    ServedGame phone(DeviceKind::android);
    network().hasStock = false;
    phone.startWithAds();
    const auto failures = [&] { return phone.logged("retryLoadRewardedAd()"); };
    const auto secondsToNextFailure = [&] {
        const auto start = runtime().millis();
        // The count is captured when the lambda is made, before any time passes, so only a new
        // failure ends the wait.
        phone.game.until("a failed load", [&, before = failures()] { return failures() > before; });
        // Adding 500 rounds to the nearest second, which absorbs the load time and the length of a
        // frame.
        return (runtime().millis() - start + 500) / 1000;
    };
    // The delay doubles from 2 seconds and stays at 16 once it gets there.
    for (const int seconds : {2, 4, 8, 16, 16}) EXPECT_EQ(secondsToNextFailure(), seconds);

    std::optional<VideoAdResult> result;
    phone.ads().playRewardedAd("Hint", [&](VideoAdResult heard) { result = heard; });
    // No time passes between the call and this check: with nothing loaded, the failure is reported
    // before playRewardedAd returns, and the game is not suspended.
    EXPECT_EQ(result, FAILED);
    EXPECT_FALSE(phone.game.main().chudanFlg());

    phone.game.suspend();
    // Stock exists only while the app is away. A load made in that minute would succeed, and the
    // failure expected right after the resume would not come.
    network().hasStock = true;
    phone.game.wait(60'000);
    network().hasStock = false;
    phone.game.resume();
    EXPECT_EQ(secondsToNextFailure(), 0)
        << "nothing loads while suspended, and the held load follows the resume";

    network().hasStock = true;
    // 17 seconds is more than the longest delay of 16, so a retry is sure to fall within it and
    // find stock.
    phone.game.wait(17'000);
    ASSERT_TRUE(phone.ads().isReadyRewardedAd());
    network().hasStock = false;
    phone.ads().playRewardedAd("Hint", {});
    phone.game.tap("adFail");
    // Lets the failure of the load that follows the video go by, so that the next one measured is
    // the first retry.
    phone.game.wait(200);
    EXPECT_EQ(secondsToNextFailure(), 2) << "a success starts the delays afresh";
}

TEST(AppLovinMax, StartsAtTheLaterOfIdentifierAndUnitIds) {
    ServedGame phone(DeviceKind::android);
    phone.answer(UNIT_IDS, "<html>Under maintenance</html>");
    phone.startWithAds();
    EXPECT_FALSE(phone.ads().isReadyInterstitial());
    phone.server.clearFaults();
    // The unreadable first reply is followed by a second request within these five seconds, which
    // makes two in all.
    phone.game.wait(5000);
    phone.game.frames(15);
    EXPECT_EQ(phone.server.requests(UNIT_IDS).size(), 2U);
    EXPECT_TRUE(phone.ads().isReadyInterstitial());

    phone.game.quit();
    phone.start();
    // This time the unit ids have 60 frames to arrive before the identifier does, the reverse of
    // the wait above.
    phone.game.frames(60);
    EXPECT_FALSE(phone.ads().isReadyInterstitial());
    phone.optIn();
    EXPECT_TRUE(phone.ads().isReadyInterstitial());
}

TEST(AppLovinMax, UsesOnlyTheUnitsNamedForItsPlatform) {
    const std::pair<const char*, bool> cases[] = {
        {"max_in_ios=a&max_re_ios=b&max_ban_ios=&max_rec_and=c", true},
        {"max_in_and=a&max_re_and=b", false},
        {"&chd=0", false},
        {"", false},
    };
    for (const auto& [reply, hasVideos] : cases) {
        SCOPED_TRACE(reply);
        ServedGame phone(DeviceKind::iphone);
        phone.answer(UNIT_IDS, reply);
        phone.startWithAds();
        phone.ads().showFooter();
        phone.game.frames(200);
        EXPECT_EQ(phone.ads().isReadyInterstitial(), hasVideos);
        EXPECT_EQ(phone.ads().isReadyRewardedAd(), hasVideos);
        EXPECT_FALSE(phone.ads().isReadyInterAdRectan());
        EXPECT_FALSE(phone.shows("nativeBanner"));
        // A reply without usable units is still an answer and is not asked for again during these
        // 200 frames.
        EXPECT_EQ(phone.server.requests(UNIT_IDS).size(), 1U);
    }
}

TEST(AppLovinMax, ANewIdentifierDuringALoadDoesNotBlockLaterLoads) {
    ServedGame phone(DeviceKind::android);
    phone.start();
    phone.ads().setIDFA("first");
    // One and a half load times leave a load that began after the first one half done when the
    // identifier changes.
    phone.game.wait(network().loadMillis * 1.5);
    phone.ads().setIDFA("second");
    phone.game.wait(300);
    EXPECT_TRUE(phone.ads().isReadyRewardedAd());

    phone.ads().setIDFA("second");
    EXPECT_TRUE(phone.ads().isReadyRewardedAd()) << "an unchanged identifier restarts nothing";
}

}  // namespace
}  // namespace tovaris
