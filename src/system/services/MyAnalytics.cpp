/*
 * Events pass from waitingQueue through currentSendingEvent to the API helper, one at a time. Each
 * tick sendNext fills the empty slot, and onSent clears it when an answer comes, so an unanswered
 * event holds back those behind it and the order is kept. The queue and the names of unique events
 * already sent are stored as text joined by commas, and the constructor reads both back before the
 * first tick.
 */
#include "system/services/MyAnalytics.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Main.h"
#include "loomkit/utility/Device.h"
#include "loomkit/utility/Str.h"
#include "platform/Runtime.h"
#include "platform/http/Form.h"
#include "system/MainShori.h"

namespace tovaris {
namespace {

constexpr const char* WAITING_KEY = "System.SendWaitingEvents";
constexpr const char* SENT_UNIQUE_KEY = "System.SentUniqueEvents";
constexpr int TIMEOUT_SEC = 30;
constexpr int RETRY_DELAY_SEC = 30;

// Since a valid name holds neither "," nor "*", the stored lists can be split without doubt and
// the mark of a unique event is never part of its name.
bool isValidName(std::string_view eventName) {
    return !eventName.empty() && std::ranges::all_of(eventName, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

// "*first-run" becomes the unique event "first-run". An empty entry gives an empty name, which
// restore() drops.
MyAnalyticsEvent MyAnalyticsEvent::createFrom(std::string_view entry) {
    const bool unique = entry.starts_with('*');
    return {std::string(entry.substr(unique ? 1 : 0)), unique};
}

MyAnalytics::MyAnalytics(bool debugLog)
    : SystemBaseClass("MyAnalytics", debugLog), isProduction(Device::isIos() || Device::isAndroid()) {
    apiHelper.successHandler = [this](const std::string&) { onSent(); };
    restore();
    tick = runtime().onTick([this] { sendNext(); });
}

void MyAnalytics::restore() {
    const std::string sent = getFromDB(SENT_UNIQUE_KEY).toText();
    for (const std::string_view eventName : Str::split(sent, ",")) {
        if (!eventName.empty()) sentUniqueEventList.emplace_back(eventName);
    }
    const std::string waiting = getFromDB(WAITING_KEY).toText();
    for (const std::string_view entry : Str::split(waiting, ",")) {
        const MyAnalyticsEvent event = MyAnalyticsEvent::createFrom(entry);
        if (isValidName(event.eventName)) waitingQueue.push_back(event);
    }
}

void MyAnalytics::enqueue(const std::string& caller, MyAnalyticsEvent event) {
    // This comes before the check, which would refuse "_": "stage_clear" is queued as
    // "stage-clear".
    std::ranges::replace(event.eventName, '_', '-');
    logInfo(caller + "() @ Event: " + event.eventName);
    if (isValidName(event.eventName)) return waitingQueue.push_back(std::move(event));
    logWarning(caller +
               "() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: " + event.eventName);
}

void MyAnalytics::onDeactivate() {
    SystemBaseClass::onDeactivate();
    apiHelper.abortRequest();
    // The event in flight goes back to the front to keep its place. Its answer is no longer
    // awaited, so it is sent again later even if the server already had it.
    if (currentSendingEvent) waitingQueue.push_front(*std::exchange(currentSendingEvent, std::nullopt));

    std::vector<std::string> entries;
    entries.reserve(waitingQueue.size());
    for (const MyAnalyticsEvent& event : waitingQueue) entries.push_back(event.toString());
    setForDB(WAITING_KEY, fmt::format("{}", fmt::join(entries, ",")), true);
}

void MyAnalytics::sendNext() {
    if (!isActive || currentSendingEvent || waitingQueue.empty()) return;
    const MyAnalyticsEvent event = std::move(waitingQueue.front());
    waitingQueue.pop_front();
    // The check is made at sending, because the same unique name may be queued twice before the
    // first is answered; the second is dropped here.
    if (event.isUnique && wasSent(event)) return;

    currentSendingEvent = event;
    if (!isProduction) {
        logInfo("iOS または Android 環境ではないので実際には送信しません。");
        // Elsewhere than on phones the event counts as sent, so unique ones are recorded there
        // too.
        return onSent();
    }
    // While the server stays silent, a new attempt starts every 60 seconds: 30 until the timeout
    // and 30 of delay.
    apiHelper.setUrl(addressOf(event), true, TIMEOUT_SEC, RETRY_DELAY_SEC);
    apiHelper.sendRequest();
}

void MyAnalytics::onSent() {
    // The slot must be filled here. That holds because sendNext fills it before sending, and
    // onDeactivate aborts the request before emptying it.
    const MyAnalyticsEvent event = *std::exchange(currentSendingEvent, std::nullopt);
    logInfo("イベント送信完了 @ Event: " + event.toLogString());
    if (!event.isUnique || wasSent(event)) return;
    sentUniqueEventList.push_back(event.eventName);
    setForDB(SENT_UNIQUE_KEY, fmt::format("{}", fmt::join(sentUniqueEventList, ",")), true);
}

bool MyAnalytics::wasSent(const MyAnalyticsEvent& event) const {
    return std::ranges::count(sentUniqueEventList, event.eventName) > 0;
}

// The address is built when the event's turn comes, so it carries the stored values of that moment
// and not those at queueing. Retries reuse it unchanged.
std::string MyAnalytics::addressOf(const MyAnalyticsEvent& event) const {
    FormFields query = {
        {"app_id", std::to_string(Main::appID)},
        {"os", Device::isIos() ? "1" : "2"},
        {"v_no", MainShori::instance()->vNo},
        {"event_user_kubun", std::to_string(getFromDB("event_user_kubun").toInt())},
    };
    if (getFromDB("install").toInt() == 1)
        query.emplace_back("install_date", getFromDB("install_date_label").toText());
    query.emplace_back("prefix", event.eventName);
    return "https://" + main->domain + "/api_v1/send_event_ver2.php?" + encodeForm(query);
}

}  // namespace tovaris
