#pragma once

#include "Main.h"
#include "pilot/GameDriver.h"
#include "server/DevServer.h"
#include "system/Ad/AdManager.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {

inline RuntimeOptions optionsFor(const server::DevServer& server, DeviceKind device = DeviceKind::desktop) {
    RuntimeOptions options;
    options.device = device;
    options.server = server.address();
    return options;
}

// The game on its title, with no ad in the way, talking to a local server.
class OnlineGame : public GameDriver {
public:
    explicit OnlineGame(const server::DevServer& server, DeviceKind device = DeviceKind::desktop)
        : GameDriver(optionsFor(server, device)) {
        clearTitle();
    }

    void clearTitle() {
        settle();
        frames(2);
        main().adManager->closeAllAdsAndJisha();
    }
    ValueMap& data() { return main().so->data; }
};

}  // namespace tovaris
