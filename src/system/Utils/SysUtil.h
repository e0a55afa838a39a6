#pragma once

#include <string>

#include "platform/display/Ref.h"

namespace tovaris {

class BitmapData;

/// The game's way to outside services, whoever provides them.
class SysUtil {
public:
    static constexpr int NO_NUMBER = -1;

    /// Sends an analytics event. A number is appended as "-007".
    static void sendEvent(const std::string& name, int number = NO_NUMBER, unsigned digits = 3);
    /// The same, at most once per installation.
    static void sendEventUnique(const std::string& name, int number = NO_NUMBER, unsigned digits = 3);

    static void openReview();
    static void openLineFriend();
    /// The enquiry page, told the app's name and version.
    static void openContact();
    static void openUrl(const std::string& url);
    /// The app is suspended while the share sheet is open.
    static void openShare(const std::string& message, const Ref<BitmapData>& image = nullptr,
                          const std::string& link = {});

    static void initLocalNotification(bool showWhileActive = false);
};

}  // namespace tovaris
