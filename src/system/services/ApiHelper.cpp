/*
 * Both sendRequest and retryRequest lead to attempt(), which starts a timeout and a request side
 * by side. Whichever ends first drops the other through abortRequest, so that a single outcome
 * counts for each attempt. The three connections are the whole state of a request: cutting them
 * stops it, its timeout and any waiting retry.
 */
#include "system/services/ApiHelper.h"

#include <fmt/format.h>

#include "loomkit/utility/Random.h"
#include "platform/Runtime.h"
#include "platform/http/Http.h"

namespace tovaris {

void ApiHelper::setUrl(std::string target, bool retry, int timeoutSec, double retryDelaySec, bool addRnd) {
    url = std::move(target);
    enableRetry = retry;
    timeoutMillis = timeoutSec * 1000.0;
    retryDelayMillis = retryDelaySec * 1000;
    isEnabledAddRnd = addRnd;
    retryCount = 0;
}

void ApiHelper::sendRequest() {
    if (url.empty()) return logError("sendRequest() @ URL が指定されていません。");
    retryCount = 0;
    attempt();
}

// This works even with enableRetry off, which governs only the retries after errors.
void ApiHelper::retryRequest() {
    abortRequest();
    retryTimer = runtime().after(retryDelayMillis, [this] {
        logInfo(fmt::format("retryHandler() @ Retrying... ({})", ++retryCount));
        attempt();
    });
}

void ApiHelper::abortRequest() {
    loader.disconnect();
    timeoutTimer.disconnect();
    retryTimer.disconnect();
}

void ApiHelper::dispose() {
    abortRequest();
    successHandler = nullptr;
}

void ApiHelper::attempt() {
    abortRequest();
    std::string address = url;
    if (isEnabledAddRnd) {
        // The parameter goes onto a copy, so retries don't pile it up; an address with "?a=1" gets
        // "&rnd=" and a number.
        address +=
            fmt::format("{}rnd={}", url.find('?') == std::string::npos ? '?' : '&', Random::range(0, 999));
    }
    logDebug("attempt() @ URL: " + address);
    timeoutTimer = runtime().after(timeoutMillis, [this] { error("Timeout."); });
    loader = runtime().service<Http>().send({address}, [this](const HttpResponse& response) {
        response.completed() ? complete(response.body) : error("IOError: " + response.error);
    });
}

void ApiHelper::complete(const std::string& reply) {
    abortRequest();
    retryCount = 0;
    // The handler is called through a copy, since it may clear successHandler or destroy this
    // helper; no member may be touched after the call.
    if (const auto handler = successHandler) handler(reply);
}

void ApiHelper::error(const std::string& description) {
    logError("error() @ " + description);
    enableRetry ? retryRequest() : abortRequest();
}

}  // namespace tovaris
