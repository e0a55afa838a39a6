#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace tovaris {

class CurlSession;
class Runtime;

struct HttpRequest {
    std::string url;
    std::optional<std::string> form;  // An encoded form makes the request a POST, which goes out once.
};

struct HttpResponse {
    std::string error;  // Why no whole answer came; empty if one did, whatever its status.
    int status = 0;
    std::string body;
    std::string url;  // Where the answer came from, after redirections.

    bool completed() const { return error.empty(); }
};

// HTTP and HTTPS requests, with certificates verified. There is no time-out: callers keep their own.
//
//     request_ = runtime().service<Http>().send({url}, [this](const HttpResponse& response) { ... });
//
// A window never waits for the network. Without one, time stands still for a moment while answers are on
// their way, so that runs repeat; and unless a local server is configured, every request fails untried.
class Http {
public:
    using Answer = std::function<void(const HttpResponse&)>;

    explicit Http(Runtime& runtime);
    ~Http();

    // Answers once, between ticks and never from inside this call. Dropping the handle closes the request.
    Connection send(HttpRequest request, Answer answer);

private:
    struct Call;

    void poll();
    void start(Call& call);
    void awaitAnswers();
    void deliverAnswers();

    Runtime& runtime_;
    std::unique_ptr<CurlSession> session_;      // Made for the first real request.
    std::vector<std::shared_ptr<Call>> calls_;  // Oldest first.
    Connection polling_;
};

}  // namespace tovaris
