#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovaris {


class MyPushNotifications {
public:
    void initialize() {}
    void checkAuthStatusUpdate() {}
};

}  // namespace tovaris
