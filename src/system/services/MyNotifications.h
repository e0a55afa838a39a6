#pragma once

#include "platform/Signal.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

struct NotificationNotice;

/// Declares the app's notification channel, clears its notifications, and reports a start from one of them.
class MyNotifications : public SystemBaseClass {
public:
    MyNotifications();

    void initialize(bool notificationsWhenActive = false);
    void cancelReservedNotifications();
    void dispose();

private:
    void handleNotice(const NotificationNotice& notice);

    bool _useNotification = false;
    Connection noticeListener;
};

}  // namespace tovaris
