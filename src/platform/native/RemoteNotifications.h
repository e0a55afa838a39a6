#pragma once

#include <string>

#include "platform/native/NativeScreen.h"

namespace tovaris {

class Runtime;

// Stands in for the phone's push service.
class RemoteNotifications {
public:
    explicit RemoteNotifications(Runtime& runtime) : runtime_(runtime) {}

    bool isSupported() const;
    // Whether the system can present a notification that `subscribe` asks for: only iOS can.
    bool hasSupportedStyles() const;
    // Asks the player for permission; a made-up token follows if it is given.
    void subscribe();
    Signal<const std::string&> tokenReceived;

private:
    Runtime& runtime_;
    PermissionAlert alert_;
};

}  // namespace tovaris
