/*
 * One background thread accepts connections, reads requests and answers only the first on each
 * connection. The constructor binds the port before it starts the thread, and the destructor stops
 * the thread before it closes the listener. Tests share just the atomic request count with the
 * running thread.
 */
#include "support/KeepAliveServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tovaris {
namespace {

// Content-Length must match the nine bytes of "res_stat=", since the connection stays open and the
// client can't take its close as the end of the body.
constexpr std::string_view ANSWER =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\nres_stat=";

struct Client {
    int socket;
    bool answered = false;
};

/// The length of the body that the head announces.
size_t announcedLength(const std::string& head) {
    constexpr std::string_view FIELD = "\r\ncontent-length:";
    // Lowering the case keeps every offset, so the number can be read from the original text at
    // the place found in the copy.
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find(FIELD);
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + FIELD.size(), nullptr, 10);
}

}  // namespace

KeepAliveServer::KeepAliveServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose a free port; getsockname() then tells which one it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
}

KeepAliveServer::~KeepAliveServer() {
    thread_.request_stop();
    thread_.join();
    close(listener_);
}

void KeepAliveServer::serve(std::stop_token stop) {
    std::vector<Client> clients;
    while (!stop.stop_requested()) {
        // Entry 0 is the listener and entry i is clients[i - 1]. New clients are appended and
        // closed ones removed only after the loop, so the indexes hold for the whole round.
        std::vector<pollfd> waiting{{listener_, POLLIN, 0}};
        for (const Client& client : clients) waiting.push_back({client.socket, POLLIN, 0});
        // The 20 ms limit lets the loop notice a stop request while nothing arrives.
        if (poll(waiting.data(), waiting.size(), 20) <= 0) continue;
        if (waiting[0].revents & POLLIN) {
            const int socket = accept(listener_, nullptr, nullptr);
            // Without a limit, half a request would block this thread in recv() and the destructor
            // in join().
            const timeval patience{.tv_sec = 2, .tv_usec = 0};
            setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            clients.push_back({socket});
        }
        for (size_t i = 1; i < waiting.size(); ++i) {
            if (!waiting[i].revents) continue;
            Client& client = clients[i - 1];
            const bool heard = readRequest(client.socket);
            // A second request is read and counted, then falls through to the close without an
            // answer.
            if (heard && !client.answered) {
                client.answered = send(client.socket, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL) > 0;
                continue;
            }
            close(std::exchange(client.socket, -1));
        }
        std::erase_if(clients, [](const Client& client) { return client.socket < 0; });
    }
    for (const Client& client : clients) close(client.socket);
}

bool KeepAliveServer::readRequest(int connection) {
    std::string received;
    size_t headEnd = std::string::npos;
    char buffer[4096];
    // With the blank line at offset 100 and a Content-Length of 20, reading goes on until 124
    // bytes are there.
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + announcedLength(received)) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return false;
        received.append(buffer, static_cast<size_t>(count));
        headEnd = received.find("\r\n\r\n");
    }
    ++requests_;
    return true;
}

}  // namespace tovaris
