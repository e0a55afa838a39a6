#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Signal.h"
#include "platform/http/Form.h"

namespace tovaris {

/// Carries the requests of the save transfer: one at a time, each tried once.
class MyHTTP {
public:
    /// The pairs of the reply, and the outcome: "as_stat" and "http_stat" are "1" and "complete", "8" and
    /// "timeout", or "9" and "error".
    using Record = std::map<std::string, std::string>;
    using Answer = std::function<void(Record)>;

    explicit MyHTTP(const std::string& host) : rootURL("http://" + host + "/") {}

    /// Posts the parameters. False, and no answer, while a request is in flight; the answer may send the
    /// next.
    bool _request(const std::string& path, const FormFields& parameters, Answer onAnswer);
    bool is_setuzokuchu() const { return timeout.connected(); }

private:
    void finish(Record record);

    const std::string rootURL;
    Answer answer;
    Connection loader;
    Connection timeout;
};

}  // namespace tovaris
