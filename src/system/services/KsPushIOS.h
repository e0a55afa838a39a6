#pragma once

#include <optional>
#include <string>

#include "platform/Signal.h"

namespace tovaris {

/// Subscribes to the remote notifications of iOS, and sends the device token to our push server. The request
/// is made once, and its answer is not read.
class KsPushIOS {
public:
    KsPushIOS(std::string appId, std::string clientId, std::string pushDomain);

    /// Does nothing if the app descriptor names no push environment.
    void _regist();

    /// "production" or "development"; an entry that is commented out does not count.
    static std::optional<std::string> environmentOf(std::string descriptor);

private:
    void sendToken(const std::string& token);

    std::string app_id;
    std::string client_id;
    std::string domain;
    std::optional<std::string> apn_div;
    Connection tokenListener;
    Connection request;
};

}  // namespace tovaris
