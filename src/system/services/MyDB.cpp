/*
 * Chooses between a first report, "ini", and a daily one, "act", and sends at most one at a time.
 * The store is marked only when an answer has completed, so a failure or timeout leaves the report
 * due.
 */
#include "system/services/MyDB.h"

#include <fmt/format.h>

#include "Main.h"
#include "loomkit/utility/Device.h"
#include "loomkit/utility/Random.h"
#include "platform/Runtime.h"
#include "platform/http/Form.h"
#include "platform/http/Http.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

constexpr double TIMEOUT_MILLIS = 30'000;

// Months and days are padded to two digits, so each day has one spelling and labels can be
// compared as text.
std::string todayLabel() {
    const LocalTime now = runtime().localTime();
    return fmt::format("{}-{:02}-{:02}", now.year, now.month, now.day);
}

}  // namespace

void MyDB::_install(BaseSharedObject& store) {
    if (myLoader.connected()) return;
    // The store is kept by address and written when the answer comes, so it must outlive the
    // request.
    so = &store;
    if (so->data["install"].toInt() != 1) return send("ini");

    const std::string installDate = so->data["install_date_label"].toText();
    // Without a usable installation date no daily report is sent; the text "undefined" counts as
    // no date.
    const bool dateKnown = !installDate.empty() && installDate != "undefined";
    if (dateKnown && so->data["active_label"].toText() != todayLabel()) {
        send("act", "&install_date=" + percentEncode(installDate));
    }
}

void MyDB::send(const std::string& mode, const std::string& moreQuery) {
    const Main& main = *Main::getInstance();
    const std::string url = fmt::format("https://{}/install/{}_install.php?ram={}&os={}&mode={}&app_id={}{}",
                                        main.domain, main.appPrefix, Random::range(1, 99999),
                                        Device::isIos() ? 1 : 2, mode, Main::appID, moreQuery);
    // Dropping the request at the timeout keeps a late answer from being recorded, and lets
    // _install send again.
    timer = runtime().after(TIMEOUT_MILLIS, [this] { myLoader.disconnect(); });
    myLoader = runtime().service<Http>().send({url}, [this](const HttpResponse& response) {
        timer.disconnect();
        if (response.completed()) recordAnswer();
    });
}

void MyDB::recordAnswer() {
    const std::string today = todayLabel();
    // The installation date is set with the first answer and kept by later ones. The active day is
    // set by both, so no "act" follows an "ini" on the same day.
    if (so->data["install"].toInt() == 0) {
        so->data.set("install", 1);
        so->data.set("install_date_label", today);
    }
    so->data.set("active_label", today);
    so->flush();
}

}  // namespace tovaris
