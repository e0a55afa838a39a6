#include "server/DevServer.h"

#include <condition_variable>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>

#include "BuildSettings.h"
#include "platform/http/Form.h"
#include "server/Certificate.h"
#include "server/Endpoints.h"
#include "server/Gate.h"

namespace tovaris::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

/// Requests that are kept waiting would use up a pool of any fixed size.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        std::erase_if(jobs_, [](const auto& running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        jobs_.push_back(std::async(std::launch::async, std::move(job)));
    }
    void shutdown() override { jobs_.clear(); }

private:
    std::list<std::future<void>> jobs_;
};

/// One port, served for as long as the object lives. Only its gate is ever connected to.
class Listener {
public:
    using Handler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

    Listener(std::unique_ptr<httplib::Server> server, const Handler& handler) : server_(std::move(server)) {
        configure();
        route(handler);
        port_ = server_->bind_to_any_port(LOOPBACK);
        if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}", LOOPBACK));
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();  // An earlier stop() would be lost.
    }
    ~Listener() { server_->stop(); }

    int port() const { return port_; }

private:
    void configure() {
        server_->new_task_queue = [] { return new ThreadPerConnection; };
        server_->set_keep_alive_max_count(1);  // An idle connection would hold up a gate that shuts.
        server_->set_tcp_nodelay(true);
        // The library's default, SO_REUSEPORT, would let two servers share a port unnoticed.
        server_->set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void route(const Handler& handler) {
        server_->Get(".*",
                     [handler](const auto& request, auto& response) { handler(request, "", response); });
        // Only the overload with a reader takes form bodies of more than 8 KB.
        server_->Post(".*",
                      [handler](const auto& request, auto& response, const httplib::ContentReader& read) {
                          std::string body;
                          read([&](const char* data, size_t size) { return body.append(data, size), true; });
                          handler(request, body, response);
                      });
    }

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

/// A server behind a port that stays taken while the server is stopped.
struct Served {
    Served(std::unique_ptr<httplib::Server> server, int& port, const Listener::Handler& handler)
        : listener(std::move(server), handler), gate(port, listener.port()) {}

    Listener listener;
    Gate gate;
};

Request describe(const httplib::Request& received, const std::string& body, bool secure) {
    Request request{secure,          received.method, received.get_header_value("Host"),
                    received.target, received.path,   {received.params.begin(), received.params.end()}};
    for (auto& [name, value] : decodeForm(body).value_or(FormFields()))
        request.fields[name] = std::move(value);
    return request;
}

/// Promises a body and never delivers it, which makes the library close the connection.
void hangUp(httplib::Response& response) {
    response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
}

}  // namespace

class DevServer::Implementation {
public:
    explicit Implementation(Options given) : options(std::move(given)) {}

    Listener::Handler handler(bool secure) {
        return [this, secure](const auto& request, const auto& body, auto& response) {
            serve(describe(request, body, secure), response);
        };
    }

    Options options;
    const Certificate certificate{{settings::API_HOST, settings::PUSH_HOST, settings::WEB_HOST}};
    std::optional<Served> https, http;

    std::mutex mutex;  // Guards all that follows.
    std::map<std::string, Fault> faults;
    std::vector<Request> received;
    bool stopped = true;
    int clearings = 0;
    std::condition_variable released;  // Wakes delayed requests when one of the two above changes.

private:
    void serve(const Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        received.push_back(request);
        const Fault fault = faultFor(request.path);
        Reply reply = fault.hangUp ? Reply() : fault.reply ? *fault.reply : endpoints.answer(request);
        if (fault.rewrite) reply.body = fault.rewrite(std::move(reply.body));
        if (options.log) {
            options.log(fmt::format("{} {}://{}{} -> {}", request.method, request.secure ? "https" : "http",
                                    request.host, request.target,
                                    fault.hangUp ? "no answer" : std::to_string(reply.status)));
        }
        released.wait_for(lock, fault.delay,
                          [this, before = clearings] { return stopped || clearings != before; });

        if (fault.hangUp) return hangUp(response);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    Fault faultFor(const std::string& path) const {
        Fault found;
        for (const auto& [prefix, fault] : faults) {  // A prefix sorts before the longer ones.
            if (path.starts_with(prefix)) found = fault;
        }
        return found;
    }

    Endpoints endpoints;
};

DevServer::DevServer() : DevServer(Options()) {}

DevServer::DevServer(Options options) : self_(std::make_unique<Implementation>(std::move(options))) {
    self_->https.emplace(
        std::make_unique<httplib::SSLServer>(self_->certificate.x509(), self_->certificate.key()),
        self_->options.httpsPort, self_->handler(true));
    self_->http.emplace(std::make_unique<httplib::Server>(), self_->options.httpPort, self_->handler(false));
    start();
}

DevServer::~DevServer() {
    stop();
    self_->https.reset();  // Before the state that their threads use.
    self_->http.reset();
}

LocalServer DevServer::address() const {
    return {self_->options.httpPort, self_->options.httpsPort, self_->certificate.file()};
}

void DevServer::start() {
    {
        const std::lock_guard lock(self_->mutex);
        self_->stopped = false;
    }
    self_->https->gate.open();
    self_->http->gate.open();
}

void DevServer::stop() {
    {
        const std::lock_guard lock(self_->mutex);
        self_->stopped = true;
        self_->released.notify_all();
    }
    // Its ports stay taken: given back, they could go to another process before start().
    self_->https->gate.shut();
    self_->http->gate.shut();
}

void DevServer::setFault(const std::string& pathPrefix, Fault fault) {
    const std::lock_guard lock(self_->mutex);
    self_->faults[pathPrefix] = std::move(fault);
}

void DevServer::clearFaults() {
    const std::lock_guard lock(self_->mutex);
    self_->faults.clear();
    ++self_->clearings;
    self_->released.notify_all();
}

std::vector<Request> DevServer::requests(const std::string& pathPrefix) const {
    const std::lock_guard lock(self_->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(self_->received, std::back_inserter(found),
                         [&](const Request& request) { return request.path.starts_with(pathPrefix); });
    return found;
}

}  // namespace tovaris::server
