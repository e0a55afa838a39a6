/*
 * Runs the real game inside a Driver by putting a Main on the runtime's stage. Launching, quitting
 * and killing decide how long that Main lives, and the other methods look through main_ to reach
 * the store, the scene controller and the advertisements. They dereference main_ unchecked, so
 * launch must have run first, and must run again after quit or kill.
 */
#include "pilot/GameDriver.h"

#include "Main.h"
#include "platform/display/Stage.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneBase.h"
#include "system/scene/SceneController.h"
#include "system/store/MySqlLite.h"
#include "system/store/OneSQL.h"

namespace tovaris {

GameDriver::GameDriver(RuntimeOptions options, Start start) : Driver(std::move(options)) {
    if (start == Start::now) launch();
}

GameDriver::~GameDriver() = default;

MySqlLite* GameDriver::store() {
    // The cast gives null when the game holds another kind of store, which storeHasFailed reports
    // as no failure.
    return dynamic_cast<MySqlLite*>(main_->so.get());
}

bool GameDriver::storeHasFailed() {
    MySqlLite* saved = store();
    return saved && saved->database().hasFailed();
}

void GameDriver::launch() {
    main_ = std::make_shared<Main>();
    runtime().stage().addChild(main_);
}

void GameDriver::quit() {
    // Both signals go out while Main still exists, so its handlers can act before kill discards
    // it.
    runtime().deactivated.emit();
    runtime().exiting.emit();
    kill();
}

void GameDriver::kill() {
    main_.reset();
    resetRuntime();
}

void GameDriver::restart() {
    quit();
    launch();
}

void GameDriver::settle() {
    until("the curtain to open", [this] { return !main_->sceneController->isChanging(); });
}

DisplayObject* GameDriver::runningScene() {
    return main_->sceneController->isChanging() ? nullptr : main_->sceneController->scene().get();
}

bool GameDriver::attendToInterruption() {
    const AdManager& ads = *main_->adManager;
    // The phones' videos lie on the overlay, the desktop's placeholder on the stage.
    if (runtime().overlay().numChildren() > 0 || ads.isPlayingVideoAd()) {
        if (tryTap("alertAllow") || tryTap("shareClose") || tryTap("adFinish")) return true;
        // Nothing is tapped here; the caller lets frames pass and asks again.
        if (canTouch("adClose")) return true;  // The video is still running.
    }
    if (ads._is_disp_interAdMC()) {
        // The tap may fail, for instance on a covered button, but the result is still true because
        // the advertisement is showing.
        tryTap("interAdMC/close_btn");
    } else if (ads._is_disp_jishaZengamen() || ads._is_disp_jishaWall()) {
        tryTap("button_close");
    } else {
        return false;
    }
    return true;
}

}  // namespace tovaris
