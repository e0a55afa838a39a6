#pragma once

#include <string>
#include <vector>

#include "platform/Signal.h"

namespace tovaris {

class Runtime;

struct NotificationChannel {
    std::string id;
    std::string name;
};

struct NotificationNotice {
    enum class Kind { authorisationChanged, received, selected, action, groupSelected };

    Kind kind = Kind::received;
    bool startup = false;  // the notification started the app
    std::string applicationState{};
    std::string id{};      // of the notification, or the key of the group
    std::string detail{};  // the new authorisation status, or the action's identifier
    std::vector<std::string> payloads{};
};

// Stands in for the phone's local notifications. The game schedules none, so each request only leaves a line
// on the console, and notices come only from whoever plays the system's part.
class LocalNotifications {
public:
    explicit LocalNotifications(Runtime& runtime) : runtime_(runtime) {}

    bool isSupported() const;
    void setup(bool presentWhenActive, const std::vector<NotificationChannel>& channels);
    void cancelAll();
    void setBadgeNumber(int number);
    void dispose();

    Signal<const NotificationNotice&> noticed;

private:
    void log(const std::string& request) const;

    Runtime& runtime_;
};

}  // namespace tovaris
