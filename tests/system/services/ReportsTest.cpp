/*
 * Checks that reports to the server survive lost connections, time-outs, suspensions and restarts,
 * and that none is sent twice once answered. A development server is stopped, started or given
 * faults while the game's clock is moved on, and the requests it has recorded are compared in
 * order. Install and event reports keep their state in the saved data, so a new run on the same
 * data carries on where the last one ended.
 */
#include <gmock/gmock.h>

#include "support/OnlineGame.h"
#include "system/Utils/SysUtil.h"
#include "system/services/ApiHelper.h"

namespace tovaris {
namespace {

using server::DevServer;
using server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* EVENTS = "/api_v1/send_event_ver2.php";
constexpr const char* INSTALL = "/install/";
constexpr std::int64_t DAY_MILLIS = 24 * 60 * 60 * 1000;

// Collects one field from the requests to a path, in the order in which they arrived.
std::vector<std::string> received(const DevServer& server, const char* path, const char* field) {
    std::vector<std::string> values;
    for (const auto& request : server.requests(path)) values.push_back(request.field(field));
    return values;
}

TEST(ApiHelper, TriesAgainAfterTheTimeOutAndTheDelayUntilAnyAnswerComes) {
    DevServer server;
    OnlineGame game(server);
    std::vector<std::string> replies;
    ApiHelper api;
    api.successHandler = [&](const std::string& reply) { replies.push_back(reply); };
    // Ten seconds of time-out and five of delay put the second try at 15 s: it has not come at
    // 14.9 s, but has at 15.1 s.
    api.setUrl("https://api.tovaris.localhost/ask", true, 10, 5);
    server.setFault("/ask", Fault::silent());
    api.sendRequest();

    game.wait(14'900);
    EXPECT_EQ(server.requests("/ask").size(), 1u);
    server.setFault("/ask", Fault::wrong("sorry", 500));
    game.wait(200);
    // A status of 500 is still an answer: its body goes to the success handler and the repeating
    // ends.
    EXPECT_THAT(replies, ElementsAre("sorry"));
    EXPECT_THAT(server.requests("/ask").back().target, MatchesRegex(R"(/ask\?rnd=[0-9]{1,3})"));

    api.retryRequest();
    game.wait(5100);
    api.retryRequest();
    // Aborting during the delay cancels the waiting try, so the minute that follows brings no
    // third reply.
    api.abortRequest();
    game.wait(60'000);
    EXPECT_EQ(replies.size(), 2u);
}

TEST(InstallReport, IsRepeatedUntilAnsweredAndThenSentOnceADay) {
    DevServer server;
    const TempDir folder;
    // One whole life of the app on the given day. The folder outlives it, so the next call finds
    // what this one saved.
    const auto startOnDay = [&](int day) {
        RuntimeOptions options = optionsFor(server);
        options.dataDir = folder.path();
        options.startTime += day * DAY_MILLIS;
        GameDriver game(options);
        game.frames(2);
    };

    server.stop();
    startOnDay(0);
    server.start();
    server.setFault(INSTALL, Fault::cut());
    startOnDay(0);
    server.clearFaults();
    for (const int day : {1, 1, 2, 2, 3}) startOnDay(day);

    // The stopped server sees nothing and the cut connection yields the first ini. Day 1 repeats
    // ini and gets its answer, days 2 and 3 send one act each, and the second starts on days 1 and
    // 2 stay quiet.
    ASSERT_THAT(received(server, INSTALL, "mode"), ElementsAre("ini", "ini", "act", "act"));
    EXPECT_THAT(server.requests(INSTALL).back().target,
                MatchesRegex(R"(/install/tov_install.php\?ram=[0-9]+&os=2&mode=act&app_id=177)"
                             "&install_date=2027-01-1[56]"));
}

TEST(InstallReport, AnAnswerAfterTheTimeOutChangesNothing) {
    DevServer server;
    server.setFault(INSTALL, Fault::slow(std::chrono::hours(1)));
    OnlineGame game(server);
    game.wait(30'000);
    server.clearFaults();
    server.stop();  // Returns once the answer is on its way.
    game.frames(5);
    // The late answer has had five frames to be handled and must still not mark the install as
    // reported.
    EXPECT_EQ(game.data()["install"].toInt(), 0);
}

TEST(Analytics, EventsArriveInOrderAcrossADeadServerASuspensionAndARestart) {
    DevServer server;
    OnlineGame game(server, DeviceKind::iphone);
    SysUtil::sendEvent("First_One");
    // This name is refused and never arrives, whereas the underscore of First_One arrives as a
    // hyphen.
    SysUtil::sendEvent("not valid");
    game.frames(3);
    EXPECT_THAT(
        server.requests(EVENTS).at(0).target,
        MatchesRegex(R"(.*\?app_id=177&os=1&v_no=[0-9.]+&event_user_kubun=1&install_date=2027-01-1[45])"
                     "&prefix=First-One&rnd=[0-9]+"));

    server.stop();
    SysUtil::sendEvent("A");
    SysUtil::sendEventUnique("Once");
    game.wait(70'000);
    game.suspend();
    // The star marks an event that may be sent once, so the restored queue can still tell the two
    // kinds apart.
    EXPECT_EQ(game.data()["System.SendWaitingEvents"].toText(), "A,*Once");
    game.resume();
    // Already waiting in the queue, so it is not added again.
    SysUtil::sendEventUnique("Once");
    SysUtil::sendEvent("B");
    game.restart();
    game.frames(5);

    server.start();
    game.wait(29'000);
    // The try made after the restart failed, and the next comes about 30 seconds later: not yet
    // after 29, but within the two that follow.
    EXPECT_EQ(server.requests(EVENTS).size(), 1u);
    game.wait(2000);
    game.restart();  // The queue that this saves is empty, and must come back as no event.
    SysUtil::sendEventUnique("Once");
    SysUtil::sendEvent("C");
    game.frames(10);
    EXPECT_THAT(received(server, EVENTS, "prefix"), ElementsAre("First-One", "A", "Once", "B", "C"));
}

TEST(Analytics, TheDesktopCountsEventsAsSentWithoutSendingThem) {
    DevServer server;
    // Without a device kind the game runs as the desktop version.
    OnlineGame game(server);
    SysUtil::sendEventUnique("Once");
    game.frames(3);
    EXPECT_THAT(server.requests(EVENTS), IsEmpty());
    EXPECT_EQ(game.data()["System.SentUniqueEvents"].toText(), "Once");
}

}  // namespace
}  // namespace tovaris
