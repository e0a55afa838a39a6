#pragma once

#include <atomic>
#include <thread>

#include "platform/RuntimeOptions.h"

namespace tovaris {

/// A plain-HTTP server on the loopback interface that keeps each connection open after its first answer, and
/// hangs up without a word on the next request that comes over it, as a server does whose keep-alive time
/// ran out just as the request arrived.
class KeepAliveServer {
public:
    KeepAliveServer();
    ~KeepAliveServer();
    KeepAliveServer(const KeepAliveServer&) = delete;
    KeepAliveServer& operator=(const KeepAliveServer&) = delete;

    LocalServer address() const { return {.httpPort = port_}; }
    /// Every request received, answered or not.
    int requests() const { return requests_; }

private:
    void serve(std::stop_token stop);
    /// Reads one request whole; false if the client closed the connection first.
    bool readRequest(int connection);

    int listener_;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::jthread thread_;
};

}  // namespace tovaris
