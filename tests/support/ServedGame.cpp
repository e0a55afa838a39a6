/*
 * Connects a game to its own local server and takes it through launch, opt-in and ad loading.
 * start() comes before optIn(), which needs the running app.
 */
#include "support/ServedGame.h"

#include <algorithm>

#include "Main.h"
#include "support/BlankGame.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"
#include "system/services/MyOptIn.h"

namespace tovaris {
namespace {

RuntimeOptions servedBy(const server::DevServer& server, DeviceKind device) {
    RuntimeOptions options;
    options.device = device;
    options.server = server.address();
    return options;
}

}  // namespace

// `server` is declared before `game`, so it exists when its address goes into the options.
ServedGame::ServedGame(DeviceKind device) : game(servedBy(server, device), GameDriver::Start::later) {}

void ServedGame::start() {
    game.launch();
    SceneController& scenes = *game.main().sceneController;
    scenes.registScence(ProbeScene::A);
    scenes.toScene(ProbeScene::A);
    game.settle();
}

void ServedGame::optIn() {
    MyOptIn& service = *game.main().mainShori->optIn;
    service.call();
    // The system's question may come before or after the opt-in completes, or not at all, so both
    // places tap only what is shown.
    if (shows("alertAllow")) game.tap("alertAllow");
    game.until("the opt-in", [&] { return service.optInCompleted(); });
    if (shows("alertAllow")) game.tap("alertAllow");
    game.wait(300);
}

void ServedGame::startWithAds() {
    start();
    optIn();
}

AdManager& ServedGame::ads() {
    return *game.main().adManager;
}

int ServedGame::logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        game.console(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> ServedGame::events() {
    // Gives events still under way some frames to reach the server before its requests are listed.
    game.frames(10);
    std::vector<std::string> names;
    for (const auto& request : server.requests("/api_v1/send_event_ver2.php"))
        names.push_back(request.field("prefix"));
    return names;
}

}  // namespace tovaris
