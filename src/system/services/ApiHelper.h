#pragma once

#include <functional>
#include <string>

#include "platform/Signal.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

/// One GET request at a time, tried again and again until any answer comes, whatever its status.
class ApiHelper : public SystemBaseClass {
public:
    explicit ApiHelper(std::string serviceName = "API", bool debugLog = false, IFLogger* sink = nullptr)
        : SystemBaseClass(std::move(serviceName), debugLog, sink) {}

    /// Given the reply's text. It may send again, dispose of the helper or destroy it.
    std::function<void(const std::string&)> successHandler;

    /// Leaves an attempt in flight alone. With `addRnd` each attempt gets a random parameter against caches.
    void setUrl(std::string target, bool retry = true, int timeoutSec = 10, double retryDelaySec = 10,
                bool addRnd = true);
    /// Starts over at once.
    void sendRequest();
    /// Tries again after the delay, for an answer that was of no use.
    void retryRequest();
    void abortRequest();
    void dispose();

private:
    void attempt();
    void complete(const std::string& reply);
    void error(const std::string& description);

    std::string url;
    bool enableRetry = true;
    bool isEnabledAddRnd = true;
    double timeoutMillis = 10'000;
    double retryDelayMillis = 10'000;
    int retryCount = 0;
    Connection loader;
    Connection timeoutTimer;
    Connection retryTimer;
};

}  // namespace tovaris
