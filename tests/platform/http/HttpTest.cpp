/*
 * Sends requests to a local development server and checks what comes back, and that the form and
 * Base64 codecs refuse malformed text. Three outcomes are kept apart: an answer with any status,
 * an answer that did not complete, and no answer yet. Most tests go through fetch(), which starts
 * a fresh driver for each request, while the server outlives them and keeps its log of requests.
 */
#include "platform/http/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "pilot/Driver.h"
#include "platform/http/Base64.h"
#include "platform/http/Form.h"
#include "server/DevServer.h"

namespace tovaris {
namespace {

using server::DevServer;
using server::Fault;

// This address goes over the server's HTTPS port and the next over its HTTP port, so both are
// covered.
const std::string API = "https://api.tovaris.localhost";
const std::string WEB = "http://www.tovaris.localhost/app_p/privacy.html";

// What a request has been answered with one frame later.
std::optional<HttpResponse> fetch(const std::optional<LocalServer>& server, const std::string& url) {
    Driver driver({.server = server});
    std::optional<HttpResponse> answer;
    // The connection must be kept until the frame has run, since dropping it cancels the answer.
    const Connection request = runtime().service<Http>().send({url}, [&](const auto& r) { answer = r; });
    // The callback must not run inside send(), before the caller holds the connection.
    EXPECT_FALSE(answer);
    driver.frames();
    return answer;
}

TEST(Http, CompletesWithAnyStatusButNotWithHalfAnAnswer) {
    DevServer server;
    server.setFault("/late", Fault::slow(std::chrono::milliseconds(50)));
    server.setFault("/cut", Fault::cut());
    server.setFault("/silent", Fault::silent());

    EXPECT_EQ(fetch(server.address(), API + "/tenjin/get_tenjin_stat.php").value().body, "1");
    EXPECT_EQ(fetch(server.address(), WEB).value().status, 200);
    const HttpResponse late = fetch(server.address(), API + "/late").value();
    EXPECT_TRUE(late.completed());
    // The fault only delays this path, which the server does not know. A 404 is still a complete
    // answer.
    EXPECT_EQ(late.status, 404);
    EXPECT_FALSE(fetch(server.address(), API + "/cut").value().completed());
    // Empty, unlike the cut one: the request is still waiting, so it has neither succeeded nor
    // failed.
    EXPECT_FALSE(fetch(server.address(), API + "/silent"));

    server.stop();
    EXPECT_FALSE(fetch(server.address(), API + "/").value().completed());
    EXPECT_FALSE(fetch(std::nullopt, API + "/").value().completed());
}

// Whether another process could take the port now, as a second server would try to.
bool portIsFree(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Lets the probe bind despite old connections that are still winding down, so only a socket
    // really held by the server makes it fail. On Linux two sockets with this option may both bind
    // while neither listens, which is why listen() is tried as well.
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool bound =
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(probe, 1) == 0;
    close(probe);
    return bound;
}

// Well within the time that a request is given to connect.
bool failsAtOnce(const LocalServer& server, const std::string& url) {
    const auto asked = std::chrono::steady_clock::now();
    const bool failed = !fetch(server, url).value().completed();
    return failed && std::chrono::steady_clock::now() - asked < std::chrono::seconds(1);
}

TEST(Http, AServerKeepsItsPortsThroughAnOutageAndRefusesAtOnce) {
    DevServer server;
    // Taken before the outage and used after it, so the requests at the end prove that ports and
    // certificate are unchanged.
    const LocalServer address = server.address();
    server.stop();
    EXPECT_FALSE(portIsFree(address.httpPort));
    EXPECT_FALSE(portIsFree(address.httpsPort));
    for (const std::string& url : {API + "/", WEB}) EXPECT_TRUE(failsAtOnce(address, url)) << url;
    // Refused connections leave no entry in the log.
    EXPECT_TRUE(server.requests().empty());

    server.start();
    EXPECT_EQ(server.address().httpsPort, address.httpsPort);
    EXPECT_EQ(fetch(address, API + "/tenjin/get_tenjin_stat.php").value().body, "1");
    EXPECT_EQ(fetch(address, WEB).value().status, 200);
}

TEST(Http, TalksOnlyToAServerThatProvesItsName) {
    const DevServer server, stranger;
    LocalServer wrongCertificate = server.address();
    // The right ports with the other server's certificate: the connection is made, but the proof
    // of identity has to fail.
    wrongCertificate.certificate = stranger.address().certificate;

    EXPECT_FALSE(fetch(wrongCertificate, API + "/").value().completed());
    EXPECT_FALSE(fetch(server.address(), "https://other.localhost/").value().completed());
    EXPECT_FALSE(fetch(server.address(), "file:///etc/passwd").value().completed());
    // The refusals come before any request is passed on to the server.
    EXPECT_TRUE(server.requests().empty());
}

TEST(Http, ADroppedRequestIsNotAnsweredEvenIfItsAnswerIsThere) {
    const DevServer server;
    Driver driver({.server = server.address()});
    Http& http = runtime().service<Http>();
    // Declared before the first request, whose callback refers to it.
    Connection second;
    const Connection first = http.send({API + "/1"}, [&](const auto&) { second.disconnect(); });
    second = http.send({API + "/2"}, [](const auto&) { FAIL(); });
    driver.frames(2);
    // Both requests reached the server: dropping one suppresses its callback but does not take
    // back what was sent.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(Encodings, FormsAndBase64CarryAnyBytesAndRefuseGarbage) {
    EXPECT_EQ(encodeForm({{"a", "+/= &"}, {"b", "家"}}), "a=%2B%2F%3D%20%26&b=%E5%AE%B6");
    // Decoding takes more than encoding writes: a plus is a space, hex digits may be lower case,
    // and empty fields are skipped. Only the first equals sign separates, so x+%2b== becomes "x
    // +==".
    EXPECT_EQ(decodeForm("&a=x+%2b==&b="), (FormFields{{"a", "x +=="}, {"b", ""}}));
    for (const char* broken : {"<html>", "a=%", "a=%4", "a=%zz"}) EXPECT_FALSE(decodeForm(broken)) << broken;

    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xff\xfe", 3}, "AP/+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // In turn: a length that is no multiple of four, a blank inside, and padding before the end.
    for (const char* broken : {"Zm9vY", "Zm 9v", "Zg==Zg=="}) EXPECT_FALSE(decodeBase64(broken)) << broken;
}

}  // namespace
}  // namespace tovaris
