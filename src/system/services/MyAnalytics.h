#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/services/ApiHelper.h"

namespace tovaris {

struct MyAnalyticsEvent {
    std::string eventName;
    bool isUnique = false;

    /// The stored form, in which a unique event begins with "*".
    std::string toString() const { return isUnique ? "*" + eventName : eventName; }
    static MyAnalyticsEvent createFrom(std::string_view entry);
    std::string toLogString() const { return isUnique ? eventName + "(Unique)" : eventName; }
};

/// Sends named events to the API server, one at a time and in order. Only phones really send.
class MyAnalytics : public SystemBaseClass {
public:
    explicit MyAnalytics(bool debugLog = false);

    /// A name holds letters, digits and "-"; "_" is sent as "-", and any other name is dropped.
    void sendEvent(const std::string& eventName) { enqueue("sendEvent", {eventName, false}); }
    /// The same, at most once per installation.
    void sendEventUnique(const std::string& eventName) { enqueue("sendEventUnique", {eventName, true}); }

    /// Saves the queue, because a suspended app may be ended without notice.
    void onDeactivate() override;

private:
    void restore();
    void enqueue(const std::string& caller, MyAnalyticsEvent event);
    void sendNext();
    void onSent();
    bool wasSent(const MyAnalyticsEvent& event) const;
    std::string addressOf(const MyAnalyticsEvent& event) const;

    const bool isProduction;
    ApiHelper apiHelper{"MyAnalytics_API"};
    std::optional<MyAnalyticsEvent> currentSendingEvent;
    std::deque<MyAnalyticsEvent> waitingQueue;
    std::vector<std::string> sentUniqueEventList;
    Connection tick;
};

}  // namespace tovaris
