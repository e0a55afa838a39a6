/*
 * Runs the ad manager in the real game against a local server and checks which ads are on screen,
 * where they lie and what holds them back. Most tests start with startWithAds(), put a slot on the
 * page and then drive the manager through taps, suspends and scene changes. Banner and rectangle
 * are found by the names of their views, which differ between the desktop and the devices.
 */
#include "system/Ad/AdManager.h"

#include <gmock/gmock.h>

#include "Main.h"
#include "Tables.h"
#include "lib/InterAdMC.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/BlankGame.h"
#include "support/ServedGame.h"
#include "system/scene/SceneController.h"
#include "system/sound/MySoundManager.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the static interstitial has this button, so its presence tells whether that interstitial is
// open.
constexpr const char* CLOSE_BUTTON = "interAdMC/close_btn";

// 360 x 300 has the same 6:5 shape as a 300 x 250 rectangle, so one scale fits both width and
// height.
Ref<Shape> addPageSlot(Main& main) {
    const auto slot = main.addNew<Shape>(Rect{0, 0, 360, 300}, 0);
    slot->moveTo({60, 700});
    return slot;
}

void expectRectangleOver(ServedGame& app, const DisplayObject& slot) {
    // The slot is in stage coordinates and the ad in screen coordinates, so the slot is converted
    // first. The tolerance of 3 leaves room for rounding.
    const Matrix toScreen = runtime().stage().toScreen();
    const auto native = app.game.find("nativeMRec");
    const Rect actual = (native ? native : app.game.get("MaxExtension_300x250"))->globalBounds();
    const Rect wanted = toScreen.apply(slot.globalBounds());
    EXPECT_NEAR(actual.x, wanted.x, 3);
    EXPECT_NEAR(actual.y, wanted.y, 3);
    EXPECT_NEAR(actual.width, wanted.width, 3);
}

/// Starts a scene change that the interstitial rule allows.
void changeSceneWithInterstitial(ServedGame& app) {
    Main& main = app.game.main();
    // Going back to STEP_TAIKI first makes the step to STEP_CLEAR a real change on a second call
    // too, as the scene change test calls this twice.
    for (const int stage : {1, 2}) {
        main.pro->changeStatStep(stage, 3, Tables::STEP_TAIKI);
        main.pro->changeStatStep(stage, 3, Tables::STEP_CLEAR);
    }
    main.pro->interDispFlg = 1;
    main.sceneController->toScene(ProbeScene::A);
}

TEST(AdManager, ReviewModeFollowsTheServerAndLeavesOnlyRewardedVideos) {
    struct Case {
        DeviceKind device;
        std::string reply;
        bool underReview;
    };
    const std::string running = std::string("sinsei_v_no=") + settings::VERSION;
    // On iPhone the reply has to equal the running version exactly: a trailing line break or
    // another version ends review mode. The iPad case is under review with an empty reply, and
    // Android is not even with a matching one.
    const Case cases[] = {
        {DeviceKind::iphone, running, true},         {DeviceKind::ipad, "", true},
        {DeviceKind::iphone, running + "\n", false}, {DeviceKind::iphone, "sinsei_v_no=0.9", false},
        {DeviceKind::android, running, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DeviceProfile::of(c.device).name + " " + c.reply);
        ServedGame app(c.device);
        // The reply is set before the start, so it is already in place when the game asks.
        app.answer("/api_v1/get_shinsei.php", c.reply);
        app.startWithAds();
        AdManager& ads = app.ads();
        EXPECT_EQ(ads.isSinsaMode(), c.underReview);
        EXPECT_TRUE(ads.isReadyRewardedAd());

        ads.showFooter();
        ads.showRectan(addPageSlot(app.game.main()).get());
        // EXPECT_NE on two booleans demands that exactly one is true: the ad shows just when there
        // is no review.
        EXPECT_NE(app.shows("nativeBanner"), c.underReview);
        EXPECT_NE(app.shows("nativeMRec"), c.underReview);
        EXPECT_NE(ads._start_interAdMC(), c.underReview);
    }
}

TEST(AdManager, NoAdsModeOutlastsARestart) {
    ServedGame app(DeviceKind::android);
    app.start();
    app.game.main().so->data.set("noad", 1);
    // The flag is flushed to the save before quitting, since the second start has only the save to
    // learn it from.
    app.game.main().so->flush();
    app.game.quit();
    app.startWithAds();
    app.ads().showFooter();
    EXPECT_FALSE(app.shows("nativeBanner"));
    EXPECT_FALSE(app.ads().isReadyInterAdRectan());
    EXPECT_TRUE(app.ads().isReadyRewardedAd());
}

// There is one rectangle for page and interstitial. It moves from the slot to ad_dummy on opening
// and back on closing, and the banner and the sound stop meanwhile.
TEST(AdManager, TheStaticInterstitialBorrowsTheRectangleOnEveryScreen) {
    for (const auto device :
         {DeviceKind::desktop, DeviceKind::iphone, DeviceKind::ipad, DeviceKind::android}) {
        SCOPED_TRACE(DeviceProfile::of(device).name);
        const char* banner = device == DeviceKind::desktop ? "MaxExtension_320x50" : "nativeBanner";
        ServedGame app(device);
        app.startWithAds();
        const auto& sound = *app.game.main().soundMaster->sm;
        const auto slot = addPageSlot(app.game.main());
        app.ads().showFooter();
        app.ads().showRectan(slot.get());
        expectRectangleOver(app, *slot);

        app.ads()._start_interAdMC();
        app.game.suspend();
        EXPECT_FALSE(app.shows("nativeMRec") || app.shows("MaxExtension_300x250"));
        app.game.resume();
        // Asking for the banner now must not show it over the interstitial; it returns with the
        // close below.
        app.ads().showFooter();
        expectRectangleOver(app, *app.game.get("interAdMC/ad_dummy"));
        EXPECT_FALSE(app.shows(banner));
        EXPECT_TRUE(sound.isMuted());

        app.game.tap(CLOSE_BUTTON);
        expectRectangleOver(app, *slot);
        EXPECT_TRUE(app.shows(banner));
        EXPECT_FALSE(sound.isMuted());

        app.ads()._start_interAdMC();
        app.ads().closeAllAdsAndJisha();
        // Unhiding brings back only what was hidden, not what closeAllAdsAndJisha() has closed.
        app.ads().unHideAllAds();
        EXPECT_FALSE(app.shows(CLOSE_BUTTON) || app.shows(banner) || app.shows("nativeMRec"));
    }
}

TEST(AdManager, ThePageAsksForTheRectangleInVainWhileTheStaticInterstitialHoldsIt) {
    ServedGame app(DeviceKind::android);
    app.startWithAds();
    const auto slot = addPageSlot(app.game.main());
    app.ads()._start_interAdMC();
    // This is the page's first request. The rectangle stays with the interstitial, but the request
    // is remembered, as the slot gets it after the close without asking again.
    app.ads().showRectan(slot.get());
    expectRectangleOver(app, *app.game.get("interAdMC/ad_dummy"));
    app.game.tap(CLOSE_BUTTON);
    expectRectangleOver(app, *slot);
}

TEST(AdManager, OurOwnAdsKeepTheBannerAwayUntilTheyClose) {
    ServedGame app(DeviceKind::android);
    app.startWithAds();
    app.ads().showFooter();
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "app wall" : "full-screen ad");
        // In the second round this also confirms that closing the app wall gave the banner back.
        ASSERT_TRUE(app.shows("nativeBanner"));
        wall ? app.ads()._start_jishaWall() : app.ads()._start_jishaZengamen();
        app.game.until(
            "the page", [&] { return app.shows("button_close"); }, 150);
        // Coming back from a suspend could restore the banner, so the page is checked after one.
        app.game.suspend();
        app.game.resume();
        EXPECT_FALSE(app.shows("nativeBanner")) << "over the open page";
        app.game.tap("button_close");
        EXPECT_TRUE(app.shows("nativeBanner"));
    }
}

TEST(AdManager, ASceneChangeWaitsForItsVideoAndFallsBackToTheStaticInterstitial) {
    for (const auto device : {DeviceKind::android, DeviceKind::desktop}) {
        SCOPED_TRACE(DeviceProfile::of(device).name);
        ServedGame app(device);
        app.startWithAds();
        SceneController& scenes = *app.game.main().sceneController;
        // The scene change has to stay pending for as long as the video is open, here three
        // seconds, until the given button ends it.
        const auto endVideoWith = [&](const char* button) {
            changeSceneWithInterstitial(app);
            app.game.until("the video", [&] { return app.shows(button); });
            app.game.wait(3000);
            EXPECT_TRUE(scenes.isChanging());
            app.game.tap(button);
        };

        // A failed video opens the static interstitial, which holds the scene change until it is
        // closed too. The failure sends no event, and that is checked before the successful video
        // adds one.
        endVideoWith("adFail");
        app.game.frames(90);
        EXPECT_TRUE(scenes.isChanging());
        app.game.tap(CLOSE_BUTTON);
        app.game.settle();
        EXPECT_THAT(app.events(), IsEmpty());

        endVideoWith("adClose");
        app.game.settle();
        EXPECT_EQ(app.ads().getLastInterChangeCnt(), 0);
        if (device == DeviceKind::android) {
            EXPECT_THAT(app.events(), ElementsAre("IS-SceneChange"));
        }
    }
}

TEST(AdManager, TheSceneChangeVideoWaitsForTheNoticeRoundedUpToWholeFrames) {
    // Closing and settling take 80 % of a second's frames, rounded up; then one frame begins the notice, and
    // fps / 2.5 more (8.4 at 21 fps: 9) end it before the video is tried in the frame after.
    for (const auto& [rate, videoTick] : {std::pair{30, 24 + 1 + 12 + 1}, {21, 17 + 1 + 9 + 1}}) {
        SCOPED_TRACE(rate);
        ServedGame app(DeviceKind::android);
        app.startWithAds();
        // At 21 fps both products have a fraction, 16.8 and 8.4. Rounding down would give 26 ticks
        // instead of 28, while 30 fps gives 38 either way.
        runtime().stage().frameRate = rate;
        app.game.suspend();  // The rate is read again here.
        app.game.resume();

        changeSceneWithInterstitial(app);
        // The count gives up at 100 ticks, so a video that fails to come shows as a wrong number
        // and not as a hang.
        const std::int64_t begun = runtime().tickCount();
        while (!app.game.main().chudanFlg() && runtime().tickCount() - begun < 100) app.game.frames();
        EXPECT_EQ(runtime().tickCount() - begun, videoTick);
    }
}

TEST(AdManager, AMinuteWithoutATouchShowsTheIdlePicture) {
    constexpr int MINUTE = 60 * 30;
    ServedGame app(DeviceKind::android);
    app.startWithAds();
    app.ads().setHouchiOn(true);
    // 1770 frames pass, the tap starts the count again, and 1770 more bring it to 30 short of the
    // minute. The 1800 suspended frames must not count, so the picture is due only after the last
    // 30.
    app.game.frames(MINUTE - 30);
    const auto slot = addPageSlot(app.game.main());
    app.game.tap(slot->bounds().centre());

    app.game.frames(MINUTE - 30);
    app.game.suspend();
    app.game.frames(MINUTE);
    app.game.resume();
    app.ads()._start_jishaWall();
    EXPECT_FALSE(app.shows(CLOSE_BUTTON));

    app.game.frames(30);
    EXPECT_TRUE(app.shows(CLOSE_BUTTON));
    EXPECT_EQ(app.game.findOfType<InterAdMC>()->currentFrame(), 2);
    // The picture replaces the app wall opened above instead of lying over it.
    EXPECT_FALSE(app.ads()._is_disp_jishaWall());
}

TEST(AdManager, OnlyAResumeByTheSystemShowsTheResumeInterstitial) {
    ServedGame app(DeviceKind::iphone);
    app.startWithAds();
    const auto leaveAndReturn = [&] {
        app.game.suspend();
        app.game.resume();
    };
    leaveAndReturn();
    EXPECT_FALSE(app.shows(CLOSE_BUTTON)) << "not switched on yet";

    app.ads().setChudanFukkiOn(true);
    // The video is open while the app leaves and returns, so that return belongs to the video and
    // must not bring the interstitial. The next one, with no video, does.
    app.ads().playInterstitial("SceneChange", {});
    leaveAndReturn();
    app.game.tap("adClose");
    EXPECT_FALSE(app.shows(CLOSE_BUTTON)) << "the end of a video";

    leaveAndReturn();
    EXPECT_TRUE(app.shows(CLOSE_BUTTON));
    // Frame 1 is the resume picture; the idle test expects frame 2 of the same clip.
    EXPECT_EQ(app.game.findOfType<InterAdMC>()->currentFrame(), 1);
}

TEST(AdManager, WithoutAServerTheDesktopShowsNoPlaceholder) {
    ServedGame app(DeviceKind::desktop);
    // The server stops before the launch, so no ad can load. The footer and a resume then try two
    // ways in which something could still appear.
    app.server.stop();
    app.startWithAds();
    app.ads().showFooter();
    app.ads().setChudanFukkiOn(true);
    app.game.suspend();
    app.game.resume();
    EXPECT_FALSE(app.shows("MaxExtension_AdLayer") || app.shows(CLOSE_BUTTON));
}

}  // namespace
}  // namespace tovaris
