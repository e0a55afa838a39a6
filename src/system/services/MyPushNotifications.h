#pragma once

#include <functional>

#include "system/SystemBaseClass.h"

namespace tovaris {

/// The general push service. It is switched off, and subscribes to nothing: iOS registers through KsPushIOS.
class MyPushNotifications : public SystemBaseClass {
public:
    MyPushNotifications();

    void initialize();
    /// Answers at once that nothing was registered.
    void register_(const std::function<void(bool success)>& onCompletion);
    void checkAuthStatusUpdate();
};

}  // namespace tovaris
