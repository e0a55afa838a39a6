/*
 * Posts one form at a time and reports a reply, an error or a timeout through the same callback.
 * _request starts the transfer and a timer; whichever ends first calls finish, which disconnects
 * both.
 */
#include "system/transfer/MyHTTP.h"

#include <utility>

#include <fmt/format.h>

#include "loomkit/utility/Random.h"
#include "loomkit/utility/Str.h"
#include "platform/Runtime.h"
#include "platform/http/Http.h"

namespace tovaris {
namespace {

constexpr double TIMEOUT_MILLIS = 5000;

MyHTTP::Record outcome(const char* code, const char* word) {
    return {{"as_stat", code}, {"http_stat", word}};
}

MyHTTP::Record recordOf(const HttpResponse& response) {
    auto pairs = decodeForm(Str::trim(response.body));
    if (!response.completed() || response.status >= 400 || !pairs) return outcome("9", "error");
    MyHTTP::Record record = outcome("1", "complete");
    // The reply's pairs are laid over the default outcome, so a reply with its own "as_stat"
    // replaces the "1" set above.
    for (auto& [name, value] : *pairs) record[name] = std::move(value);
    return record;
}

}  // namespace

bool MyHTTP::_request(const std::string& path, const FormFields& parameters, Answer onAnswer) {
    if (is_setuzokuchu()) return false;
    answer = std::move(onAnswer);
    const std::string url =
        fmt::format("{}{}?xram={}&xtime={}", rootURL, path, Random::range(1, 10000), runtime().now());
    loader = runtime().service<Http>().send(
        {url, encodeForm(parameters)}, [this](const HttpResponse& response) { finish(recordOf(response)); });
    timeout = runtime().after(TIMEOUT_MILLIS, [this] { finish(outcome("8", "timeout")); });
    return true;
}

void MyHTTP::finish(Record record) {
    // Both connections are dropped and answer is emptied before the callback runs. It can
    // therefore start the next request, whose answer is then not overwritten by this one.
    loader.disconnect();
    timeout.disconnect();
    std::exchange(answer, nullptr)(std::move(record));
}

}  // namespace tovaris
