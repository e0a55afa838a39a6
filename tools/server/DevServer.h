#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimeOptions.h"
#include "server/Message.h"

namespace tovaris::server {

/// How the server misbehaves on a path.
struct Fault {
    static Fault slow(std::chrono::milliseconds delay) { return {.delay = delay}; }
    /// Takes the request and says nothing until the faults are cleared; then hangs up.
    static Fault silent() { return {.delay = std::chrono::hours(24), .hangUp = true}; }
    /// Breaks the connection in the middle of the answer.
    static Fault cut() { return {.hangUp = true}; }
    /// Gives this answer instead of the right one.
    static Fault wrong(std::string body, int status = 200) {
        return {.reply = Reply{std::move(body), "text/html; charset=utf-8", status}};
    }

    /// Passes each right answer's body through `rewrite`, which is called under the server's lock.
    static Fault garbled(std::function<std::string(std::string)> rewrite) {
        return {.rewrite = std::move(rewrite)};
    }

    std::chrono::milliseconds delay{0};
    bool hangUp = false;
    std::optional<Reply> reply;
    std::function<std::string(std::string)> rewrite;
};

/// Stands in for the publisher's servers, on the loopback interface only. It serves from construction on, on
/// threads of its own:
///
///     DevServer server;
///     options.server = server.address();  // The game started with these options now talks to it.
class DevServer {
public:
    struct Options {
        int httpsPort = 0;  ///< 0 takes any free port.
        int httpPort = 0;
        std::function<void(const std::string&)> log;  ///< Given one line for each request.
    };

    DevServer();
    explicit DevServer(Options options);
    ~DevServer();

    LocalServer address() const;

    /// A stopped server keeps its ports and resets each connection on them at once; stop() returns once the
    /// connections it had have ended. It starts again on the same ports with all that it knew.
    void stop();
    void start();

    /// Applies to every path that begins with `pathPrefix`; the longest prefix wins.
    void setFault(const std::string& pathPrefix, Fault fault);
    void clearFaults();

    /// The requests received so far whose path begins with `pathPrefix`, oldest first.
    std::vector<Request> requests(const std::string& pathPrefix = "/") const;

private:
    class Implementation;
    std::unique_ptr<Implementation> self_;
};

}  // namespace tovaris::server
