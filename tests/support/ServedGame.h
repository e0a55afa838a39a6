#pragma once

#include <string>
#include <vector>

#include "pilot/GameDriver.h"
#include "server/DevServer.h"

namespace tovaris {

class AdManager;

/// The real game on one device, talking to a server of its own. It waits for `start`, so that a test can
/// first change the server's answers.
struct ServedGame {
    explicit ServedGame(DeviceKind device);

    /// Launches the game and takes it to an empty scene.
    void start();
    /// Runs the opt-in, agreeing to whatever the system asks, and gives the ads time to load.
    void optIn();
    void startWithAds();
    void answer(const std::string& path, const std::string& reply) {
        server.setFault(path, server::Fault::wrong(reply));
    }

    AdManager& ads();
    bool shows(std::string_view path) const { return game.find(path) != nullptr; }
    /// How many console lines hold the text.
    int logged(std::string_view text) const;
    /// The names of the analytics events that have reached the server.
    std::vector<std::string> events();

    server::DevServer server;
    GameDriver game;
};

}  // namespace tovaris
