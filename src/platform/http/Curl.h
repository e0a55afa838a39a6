/*
 * Runs HTTP requests on libcurl's multi interface: a transfer sets up its request and joins the
 * session when constructed, the session's work() drives it and reports its end, and its destructor
 * takes it out again.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/RuntimeOptions.h"
#include "platform/http/Http.h"

struct curl_slist;

namespace tovaris {

// The transfers that libcurl runs side by side. It outlives them.
class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // Does what can be done without waiting.
    void work();
    void waitForActivity(std::chrono::milliseconds atMost);

private:
    friend class CurlTransfer;

    void* multi_;
};

class CurlTransfer {
public:
    CurlTransfer(CurlSession& session, const HttpRequest& request, const std::optional<LocalServer>& server);
    ~CurlTransfer();
    // libcurl holds the addresses of this object and its response body, so it must stay in place.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool requestSent() const;
    bool finished() const { return finished_; }
    const HttpResponse& response() const { return response_; }

private:
    friend class CurlSession;

    void describe(const HttpRequest& request);
    void routeTo(const LocalServer& server);
    void routeToInternet();
    void finish(int result);

    CurlSession& session_;
    void* easy_;
    // libcurl does not copy this list, so it is freed after the handle.
    curl_slist* routes_ = nullptr;
    HttpResponse response_;
    bool finished_ = false;
};

}  // namespace tovaris
