#include "platform/http/Curl.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace tovaris {
namespace {

constexpr long MAX_REDIRECTIONS = 10;

size_t appendTo(char* data, size_t, size_t size, void* body) {
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

template <class T>
T info(CURL* easy, CURLINFO what) {
    T value{};
    curl_easy_getinfo(easy, what, &value);
    return value;
}

}  // namespace

CurlSession::CurlSession() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlSession::~CurlSession() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlSession::work() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        static_cast<CurlTransfer*>(info<void*>(message->easy_handle, CURLINFO_PRIVATE))
            ->finish(message->data.result);
    }
}

void CurlSession::waitForActivity(std::chrono::milliseconds atMost) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

CurlTransfer::CurlTransfer(CurlSession& session, const HttpRequest& request,
                           const std::optional<LocalServer>& server)
    : session_(session), easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.body);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Closing must not wait for a name look-up.
    describe(request);
    server ? routeTo(*server) : routeToInternet();
    if (curl_multi_add_handle(session_.multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(session_.multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(routes_);
}

void CurlTransfer::describe(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MAX_REDIRECTIONS);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    if (request.form) {
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        // On a kept connection that the server has just closed, libcurl sends the request again, and this
        // version cannot be told not to. A form may change things on the server, so it goes out once, on a
        // connection of its own.
        curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    }
}

void CurlTransfer::routeTo(const LocalServer& server) {
    routes_ = curl_slist_append(routes_, fmt::format(":80:127.0.0.1:{}", server.httpPort).c_str());
    routes_ = curl_slist_append(routes_, fmt::format("::127.0.0.1:{}", server.httpsPort).c_str());
    curl_easy_setopt(easy_, CURLOPT_CONNECT_TO, routes_);
    curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_CAINFO, server.certificate.c_str());
    curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
}

void CurlTransfer::routeToInternet() {
    // Names under localhost are this machine: a proxy would carry them away from it.
    const char* exceptions = std::getenv("no_proxy");
    curl_easy_setopt(easy_, CURLOPT_NOPROXY,
                     fmt::format("localhost,{}", exceptions ? exceptions : "").c_str());
    // The folder of trusted certificates is read as needed; parsing the whole bundle would cost a frame.
    if (info<const char*>(easy_, CURLINFO_CAPATH)) curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
}

bool CurlTransfer::requestSent() const {
    return info<long>(easy_, CURLINFO_REQUEST_SIZE) > 0;
}

void CurlTransfer::finish(int result) {
    finished_ = true;
    if (result != CURLE_OK) {
        response_ = {curl_easy_strerror(static_cast<CURLcode>(result))};
        return;
    }
    response_.status = static_cast<int>(info<long>(easy_, CURLINFO_RESPONSE_CODE));
    response_.url = info<const char*>(easy_, CURLINFO_EFFECTIVE_URL);
}

}  // namespace tovaris
