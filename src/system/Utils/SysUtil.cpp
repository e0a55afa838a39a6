/*
 * Sends what the game wants from outside on its way: events, shares and notifications go to the
 * services held by MainShori, web pages to MyUtil. The review, friend and enquiry pages are paths
 * on the app's own domain and share one helper that puts the scheme and domain in front. No state
 * is kept here; the instances are looked up on each call.
 */
#include "system/Utils/SysUtil.h"

#include <fmt/format.h>

#include "Main.h"
#include "common/MyUtil.h"
#include "loomkit/utility/Str.h"
#include "platform/http/Form.h"
#include "system/MainShori.h"
#include "system/services/MyAnalytics.h"
#include "system/services/MyNotifications.h"
#include "system/services/MyShare.h"

namespace tovaris {

namespace {

// With three digits, "stage" and 7 give "stage-007". Only NO_NUMBER leaves the name bare, so 0 is
// a real number and gives "stage-000".
std::string eventName(const std::string& name, int number, unsigned digits) {
    return number == SysUtil::NO_NUMBER ? name : name + "-" + Str::zeroPadding(number, digits);
}

void openApiPage(const std::string& path) {
    SysUtil::openUrl("https://" + Main::getInstance()->domain + path);
}

}  // namespace

void SysUtil::sendEvent(const std::string& name, int number, unsigned digits) {
    MainShori::instance()->analytics->sendEvent(eventName(name, number, digits));
}

void SysUtil::sendEventUnique(const std::string& name, int number, unsigned digits) {
    MainShori::instance()->analytics->sendEventUnique(eventName(name, number, digits));
}

void SysUtil::openReview() {
    openApiPage(fmt::format("/api_v1/review.php?app_id={}", Main::appID));
}

void SysUtil::openLineFriend() {
    openApiPage(fmt::format("/kq-friend?{}-banner", Main::appID));
}

// The name and version go through encodeForm because either may hold characters that a query
// string cannot carry as they are.
void SysUtil::openContact() {
    // There is no user id to send: no service of this app keeps one for the enquiry page.
    openApiPage("/api_v1/toiawase.php?" + encodeForm({{"app_name", Main::getInstance()->appName},
                                                      {"app_ver", MainShori::instance()->vNo}}));
}

void SysUtil::openUrl(const std::string& url) {
    MyUtil::webOpen(url);
}

void SysUtil::openShare(const std::string& message, const Ref<BitmapData>& image, const std::string& link) {
    MainShori::instance()->share->shareStrImage(message, image, link);
}

void SysUtil::initLocalNotification(bool showWhileActive) {
    MainShori::instance()->notification->initialize(showWhileActive);
}

}  // namespace tovaris
