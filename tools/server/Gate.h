#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tovaris::server {

/// A port on the loopback interface, held from construction to destruction so that nobody else can take it
/// while the server is down. While open, each connection is passed on byte for byte to the server behind it;
/// while shut, each one is reset as soon as it arrives, so a client fails at once as it would at a closed
/// port.
class Gate {
public:
    /// A `port` of 0 is replaced by the one chosen. Starts shut.
    Gate(int& port, int backendPort);
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    void open();
    /// Returns once the connections passed on before have ended.
    void shut();

private:
    void acceptAll();
    void passOn(int client);

    int listener_ = -1;
    int backendPort_;
    std::mutex mutex_;  // Guards the two that follow.
    bool open_ = false;
    int passing_ = 0;
    std::condition_variable ended_;  // Told when passing_ drops.
    std::jthread accepting_;
};

}  // namespace tovaris::server
