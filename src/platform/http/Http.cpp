#include "platform/http/Http.h"

#include <algorithm>
#include <chrono>

#include "platform/Runtime.h"
#include "platform/http/Curl.h"

namespace tovaris {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// Starting the TLS library takes milliseconds, which the window's first picture should not wait for.
constexpr int QUIET_START_MILLIS = 100;

// How long virtual time waits, once for each request. Connecting always gets on unless the machine is
// overloaded; a server that has the request and says nothing for this long is taken to be silent.
constexpr auto PATIENCE_TO_CONNECT = 5s;
constexpr auto PATIENCE_FOR_ANSWER = 600ms;

}  // namespace

struct Http::Call {
    HttpRequest request;
    Answer answer;
    std::shared_ptr<bool> live = std::make_shared<bool>(true);  // Shared with the caller's handle.
    std::unique_ptr<CurlTransfer> transfer;
    RealClock::time_point patienceEnds;
    bool sent = false;

    bool worthWaitingFor() {
        if (!transfer || transfer->finished()) return false;
        if (!sent && transfer->requestSent()) {
            sent = true;
            patienceEnds = RealClock::now() + PATIENCE_FOR_ANSWER;
        }
        return RealClock::now() < patienceEnds;
    }
};

Http::Http(Runtime& runtime) : runtime_(runtime), polling_(runtime.polled.connect([this] { poll(); })) {}

Http::~Http() = default;

Connection Http::send(HttpRequest request, Answer answer) {
    calls_.push_back(std::make_shared<Call>(Call{std::move(request), std::move(answer)}));
    return Connection(calls_.back()->live);
}

void Http::poll() {
    std::erase_if(calls_, [](const auto& call) { return !*call->live; });
    const RuntimeOptions& options = runtime_.options();
    if (calls_.empty() || (!options.headless && runtime_.millis() < QUIET_START_MILLIS)) return;

    if (options.server || !options.headless) {
        for (const auto& call : calls_) start(*call);
        session_->work();
        if (options.headless) awaitAnswers();
    }
    deliverAnswers();
}

void Http::start(Call& call) {
    if (call.transfer) return;
    if (!session_) session_ = std::make_unique<CurlSession>();
    call.transfer = std::make_unique<CurlTransfer>(*session_, call.request, runtime_.options().server);
    call.patienceEnds = RealClock::now() + PATIENCE_TO_CONNECT;
}

void Http::awaitAnswers() {
    while (std::ranges::count_if(calls_, &Call::worthWaitingFor) > 0) {
        session_->waitForActivity(20ms);
        session_->work();
    }
}

void Http::deliverAnswers() {
    const auto calls = calls_;  // An answer may send the next request.
    for (const auto& call : calls) {
        if (!*call->live || (call->transfer && !call->transfer->finished())) continue;
        *call->live = false;
        call->answer(call->transfer ? call->transfer->response() : HttpResponse{"No server is configured"});
    }
}

}  // namespace tovaris
