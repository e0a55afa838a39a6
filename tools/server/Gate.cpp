#include "server/Gate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>

namespace tovaris::server {
namespace {

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Listens on the port for good; returns -1 when it is taken.
int listenOn(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Lets a fixed port be taken again at once after an earlier server, but not while one listens on it.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = loopback(port);
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(socket, SOMAXCONN) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        return -1;
    }
    port = ntohs(address.sin_port);
    return socket;
}

/// Closes so that the peer sees a reset rather than an orderly end.
void reset(int socket) {
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(socket);
}

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

/// False when the bytes could not all be sent, or there were none to send.
bool forward(int from, int to) {
    std::array<char, 16384> buffer{};
    const ssize_t got = recv(from, buffer.data(), buffer.size(), 0);
    for (ssize_t sent = 0; got > 0 && sent < got;) {
        const ssize_t now = send(to, buffer.data() + sent, got - sent, MSG_NOSIGNAL);
        if (now <= 0) return false;
        sent += now;
    }
    return got > 0;
}

/// Copies both ways until the server behind has finished; a client that has said all it will say only
/// closes its half.
void relay(int client, int backend) {
    std::array<pollfd, 2> sockets{{{.fd = client, .events = POLLIN}, {.fd = backend, .events = POLLIN}}};
    for (;;) {
        if (poll(sockets.data(), sockets.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (sockets[1].revents != 0 && !forward(backend, client)) return;
        if (sockets[0].revents != 0 && !forward(client, backend)) {
            shutdown(backend, SHUT_WR);
            sockets[0].fd = -1;  // Left out of the polling from now on.
        }
    }
}

}  // namespace

Gate::Gate(int& port, int backendPort) : listener_(listenOn(port)), backendPort_(backendPort) {
    if (listener_ < 0) throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}", port));
    accepting_ = std::jthread([this] { acceptAll(); });
}

Gate::~Gate() {
    shut();
    shutdown(listener_, SHUT_RDWR);  // Wakes the accepting thread, which then ends.
    accepting_.join();
    close(listener_);
}

void Gate::open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
}

void Gate::shut() {
    std::unique_lock lock(mutex_);
    open_ = false;
    ended_.wait(lock, [this] { return passing_ == 0; });
}

void Gate::acceptAll() {
    for (;;) {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (client < 0) return;
        const std::lock_guard lock(mutex_);
        if (!open_) {
            reset(client);
            continue;
        }
        ++passing_;
        std::thread([this, client] { passOn(client); }).detach();
    }
}

void Gate::passOn(int client) {
    if (const int backend = connectTo(backendPort_); backend >= 0) {
        // Each small piece must go on at once, as it would without the gate; Nagle's wait would slow every
        // answer by the peer's delayed acknowledgement.
        for (const int socket : {client, backend}) {
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        }
        relay(client, backend);
        close(backend);
    }
    close(client);
    const std::lock_guard lock(mutex_);
    --passing_;
    ended_.notify_all();
}

}  // namespace tovaris::server
