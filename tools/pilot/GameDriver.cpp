#include "pilot/GameDriver.h"

#include "Main.h"
#include "platform/display/Stage.h"
#include "system/scene/SceneController.h"

namespace tovaris {

GameDriver::GameDriver(RuntimeOptions options, Start start) : Driver(std::move(options)) {
    if (start == Start::now) launch();
}

GameDriver::~GameDriver() = default;

void GameDriver::launch() {
    main_ = std::make_shared<Main>();
    runtime().stage().addChild(main_);
}

void GameDriver::quit() {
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

}  // namespace tovaris
