#pragma once

#include <optional>
#include <string>

#include "platform/native/NativeScreen.h"

namespace tovaris {

class Runtime;

enum class TrackingAuthorisation { notDetermined, authorised, denied, restricted };

struct AdvertisingId {
    std::string identifier;
    bool limitedAdTracking = false;
};

// Stands in for the phone's tracking authorisation and advertising identifier. Like the system, it remembers
// the player's answer from run to run.
class Tracking {
public:
    explicit Tracking(Runtime& runtime) : runtime_(runtime) {}

    bool isSupported() const;
    TrackingAuthorisation authorisation() const;
    // Shows the system's question; the answer comes as authorisationChanged.
    void requestAuthorisation();
    Signal<> authorisationChanged;

    // Answers later: with none for an error.
    Connection requestIdentifier(std::function<void(std::optional<AdvertisingId>)> answer);
    // A test turns this off to make the request fail.
    bool hasIdentifier = true;

private:
    Runtime& runtime_;
    PermissionAlert alert_;
};

}  // namespace tovaris
