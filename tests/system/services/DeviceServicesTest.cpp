/*
 * Checks the services that reach outside the game: attribution, the opt-in questions with push
 * registration, notifications and sharing. The tests act as the player or the system would, then
 * read the outcome from the log, the requests that reached the local server, or the pause flags.
 * Several of them end the app and start it again on the same data, because what has been done once
 * per installation must be remembered.
 */
#include <gmock/gmock.h>

#include "Main.h"
#include "platform/Files.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/Tracking.h"
#include "support/BlankGame.h"
#include "support/ServedGame.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"
#include "system/Utils/SysUtil.h"
#include "system/services/KsPushIOS.h"
#include "system/services/MyOptIn.h"

namespace tovaris {
namespace {

constexpr const char* ATTRIBUTION_SWITCH = "/tenjin/get_tenjin_stat.php";
constexpr const char* PUSH_REGISTRATION = "/APN/regist.php";

TEST(MyTenjin, ConnectsOnlyWhenSwitchedOnAndAfterTheIdentifier) {
    // A reply of 0 followed by a line break still connects; the exact 0 and the empty reply do
    // not.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"0\n", 1}, {"0", 0}, {"", 0}};
    for (const auto& [reply, connections] : cases) {
        SCOPED_TRACE(reply);
        ServedGame phone(DeviceKind::android);
        phone.answer(ATTRIBUTION_SWITCH, reply);
        phone.start();
        // The switch has been answered by now, but the connection has to wait for the opt-in to
        // finish.
        EXPECT_EQ(phone.logged("VTRTenjinConnect"), 0);
        phone.optIn();
        EXPECT_EQ(phone.logged("VTRTenjinConnect"), connections);
        EXPECT_EQ(phone.logged("VTRTenjinUpdateConversionValue"), 0);
        // The key must not find its way into the log.
        EXPECT_EQ(phone.logged(settings::ATTRIBUTION_KEY), 0);
        EXPECT_THAT(phone.server.requests(ATTRIBUTION_SWITCH).at(0).target,
                    testing::HasSubstr("?app_id=177&os=android&rnd="));
    }
}

TEST(MyTenjin, ConnectsWhenTheServerAnswersLateEvenIfTheIdentifierFailed) {
    ServedGame phone(DeviceKind::android);
    runtime().service<Tracking>().hasIdentifier = false;
    phone.server.stop();
    phone.startWithAds();
    EXPECT_EQ(phone.logged("VTRTenjinConnect"), 0);
    phone.server.start();
    // That is eleven seconds at 30 frames per second, long enough for the question that failed to
    // be asked again.
    phone.game.frames(11 * 30);
    EXPECT_EQ(phone.logged("VTRTenjinConnect"), 1);
    EXPECT_TRUE(phone.ads().isReadyRewardedAd());
}

TEST(MyTenjin, CountsTheStartsOfTheFirstDayOnIos) {
    constexpr std::int64_t HOUR = 3'600'000;
    ServedGame phone(DeviceKind::iphone);
    const std::int64_t firstStart = runtime().now();
    for (const int hours : {0, 23, 25}) {
        // Sets the clock to exactly the given hours after the first start. Subtracting the present
        // time cancels what the earlier starts have used up.
        runtime().shiftCalendar(firstStart + hours * HOUR - runtime().now());
        phone.start();
        phone.game.suspend();
        phone.game.quit();
    }
    EXPECT_EQ(phone.logged("VTRTenjinRegisterAppForAdNetworkAttribution"), 1);
    EXPECT_EQ(phone.logged("VTRTenjinUpdateConversionValue 2"), 1);
    // Three starts give two updates in all, one of them with the value 2; the start after 25 hours
    // lies outside the first day and adds none.
    EXPECT_EQ(phone.logged("VTRTenjinUpdateConversionValue"), 2);
}

TEST(MyOptIn, IosAsksItsTwoQuestionsAndRegistersItsTokenOncePerInstallation) {
    ServedGame phone(DeviceKind::iphone);
    // Looked up anew at each use, because the main object is another one after the kill and a kept
    // reference would dangle.
    const auto optIn = [&]() -> MyOptIn& { return *phone.game.main().mainShori->optIn; };
    phone.start();
    optIn().call();
    phone.game.frames(60);
    EXPECT_FALSE(optIn().optInCompleted());
    phone.game.tap("alertDeny");
    // The opt-in counts as completed after the first answer, while the second question is still
    // open.
    EXPECT_TRUE(optIn().optInCompleted());
    phone.game.tap("alertAllow");

    phone.game.kill();
    phone.start();
    optIn().call();
    phone.game.frames(5);
    EXPECT_TRUE(optIn().optInCompleted());
    EXPECT_FALSE(phone.shows("alertAllow"));

    const auto requests = phone.server.requests(PUSH_REGISTRATION);
    // Both runs together may register once, so the second call must neither ask nor send again.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].host, settings::PUSH_HOST);
    EXPECT_THAT(
        requests[0].target,
        testing::ContainsRegex("registration_id=[0-9a-f]{64}&app_id=kq-tov&client_id=1&apn_div=(dev|prod)"));
}

TEST(KsPushIOS, ReadsThePushEnvironmentPastComments) {
    // White space around the value is trimmed, the ideographic space U+3000 included, and
    // production is the answer when both values occur.
    EXPECT_EQ(KsPushIOS::environmentOf("<string>development</string><string>\n production\u3000</string>"),
              "production");
    // Values inside comments do not count, and if nothing else is left there is no environment at
    // all.
    EXPECT_EQ(KsPushIOS::environmentOf("<!-- <string>production</string> --><string>development</string>"),
              "development");
    EXPECT_EQ(KsPushIOS::environmentOf("<!--<string>development</string>-->"), std::nullopt);
}

TEST(MyNotifications, ReportsAStartFromANotificationAndClearsOnResume) {
    ServedGame phone(DeviceKind::android);
    phone.start();
    auto& system = runtime().service<LocalNotifications>();
    system.noticed.emit({NotificationNotice::Kind::received, false});
    system.noticed.emit({NotificationNotice::Kind::selected, true});
    // Two notices arrive, but one event is reported.
    EXPECT_THAT(phone.events(), testing::ElementsAre("SYS-StartupFromNotification"));

    phone.game.suspend();
    phone.game.resume();
    // The count covers the whole log, so clearing happens on the resume and has not already
    // happened at the start.
    EXPECT_EQ(phone.logged("[NotificationStandIn] cancelAll"), 1);
    EXPECT_EQ(phone.logged("[NotificationStandIn] badge 0"), 1);
}

TEST(MyShare, HandsOverTextAndPictureAndRestsUntilTheSheetCloses) {
    BlankGame game;
    SysUtil::openShare("家賃、とれました", std::make_shared<BitmapData>(8, 6, 0xffe0483e));
    EXPECT_EQ(runtime().desktop().clipboardText(), "家賃、とれました");
    const std::filesystem::directory_iterator saved(runtime().options().dataDir / "share");
    // Pixel (7, 5) is the last of an 8 by 6 picture, so the saved file must hold it in full size.
    EXPECT_EQ(BitmapData::decode(files::read(saved->path()).value())->pixelAt(7, 5), 0xffe0483e);

    game.suspend();
    game.resume();
    // An ordinary resume must not end the pause while the sheet is open; closing the sheet does.
    EXPECT_TRUE(game.main().chudanFlg());
    game.tap("shareClose");
    EXPECT_FALSE(game.main().chudanFlg());
}

TEST(MyShare, ARequestThatFailsResumesTheApp) {
    BlankGame game;
    // A plain file at the folder's path makes saving the picture fail. No sheet opens then, so
    // nothing could be tapped to end the pause, and both flags must already be clear.
    files::write(runtime().options().dataDir / "share", "a file where the folder should be");
    SysUtil::openShare("家賃、とれました", std::make_shared<BitmapData>(8, 6));
    EXPECT_FALSE(game.find("shareClose"));
    EXPECT_FALSE(game.main().chudanFlg());
    EXPECT_FALSE(game.main().mainShori->chudanSystemFlg());
}

}  // namespace
}  // namespace tovaris
