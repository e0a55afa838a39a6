#include "platform/http/Http.h"

#include <gtest/gtest.h>

#include "pilot/Driver.h"
#include "platform/http/Base64.h"
#include "platform/http/Form.h"
#include "server/DevServer.h"

namespace tovaris {
namespace {

using server::DevServer;
using server::Fault;

const std::string API = "https://api.tovaris.localhost";

// What a request has been answered with one frame later.
std::optional<HttpResponse> fetch(const std::optional<LocalServer>& server, const std::string& url) {
    Driver driver({.server = server});
    std::optional<HttpResponse> answer;
    const Connection request = runtime().service<Http>().send({url}, [&](const auto& r) { answer = r; });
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
    EXPECT_EQ(fetch(server.address(), "http://www.tovaris.localhost/app_p/privacy.html").value().status, 200);
    const HttpResponse late = fetch(server.address(), API + "/late").value();
    EXPECT_TRUE(late.completed());
    EXPECT_EQ(late.status, 404);
    EXPECT_FALSE(fetch(server.address(), API + "/cut").value().completed());
    EXPECT_FALSE(fetch(server.address(), API + "/silent"));

    server.stop();
    EXPECT_FALSE(fetch(server.address(), API + "/").value().completed());
    EXPECT_FALSE(fetch(std::nullopt, API + "/").value().completed());
}

TEST(Http, TalksOnlyToAServerThatProvesItsName) {
    const DevServer server, stranger;
    LocalServer wrongCertificate = server.address();
    wrongCertificate.certificate = stranger.address().certificate;

    EXPECT_FALSE(fetch(wrongCertificate, API + "/").value().completed());
    EXPECT_FALSE(fetch(server.address(), "https://other.localhost/").value().completed());
    EXPECT_FALSE(fetch(server.address(), "file:///etc/passwd").value().completed());
    EXPECT_TRUE(server.requests().empty());
}

TEST(Http, ADroppedRequestIsNotAnsweredEvenIfItsAnswerIsThere) {
    const DevServer server;
    Driver driver({.server = server.address()});
    Http& http = runtime().service<Http>();
    Connection second;
    const Connection first = http.send({API + "/1"}, [&](const auto&) { second.disconnect(); });
    second = http.send({API + "/2"}, [](const auto&) { FAIL(); });
    driver.frames(2);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(Encodings, FormsAndBase64CarryAnyBytesAndRefuseGarbage) {
    EXPECT_EQ(encodeForm({{"a", "+/= &"}, {"b", "家"}}), "a=%2B%2F%3D%20%26&b=%E5%AE%B6");
    EXPECT_EQ(decodeForm("&a=x+%2b==&b="), (FormFields{{"a", "x +=="}, {"b", ""}}));
    for (const char* broken : {"<html>", "a=%", "a=%4", "a=%zz"}) EXPECT_FALSE(decodeForm(broken)) << broken;

    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xff\xfe", 3}, "AP/+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    for (const char* broken : {"Zm9vY", "Zm 9v", "Zg==Zg=="}) EXPECT_FALSE(decodeBase64(broken)) << broken;
}

}  // namespace
}  // namespace tovaris
