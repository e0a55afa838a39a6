#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovaris {


class MyNotifications {
public:
    void initialize(bool /*notificationsWhenActive*/ = false) {}
    void cancelReservedNotifications() {}
    void dispose() {}
};

}  // namespace tovaris
