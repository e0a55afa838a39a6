/*
 * Ties a scene's play_loop to the tick and clears up when the scene is left. Starting, returning
 * from standby and resuming register the loop; leaving, standby and suspension unregister it. The
 * started flag keeps the leaving hooks from a scene that never ran.
 */
#include "system/scene/SceneBase.h"

#include "Main.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "platform/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

SceneBase::SceneBase() : main(Main::getInstance()) {}

SceneBase::SceneBase(const Placement& placement) : MovieClip(placement), main(Main::getInstance()) {}

void SceneBase::_start() {
    started = true;
    startLoop();  // First, because onStart may already leave the scene.
    onStart();
}

void SceneBase::_remove() {
    loop.disconnect();
    if (started) onRemove();
    main->myClickManager->removeEventListenerAll(*this);
    main->adManager->closeAllAdsAndJisha();
    Tutility::_stopAllClips(*this);
}

void SceneBase::_delete() {
    if (started) onDelete();
}

void SceneBase::_taiki() {
    loop.disconnect();
    main->adManager->closeAllAdsAndJisha();
    main->soundMaster->stopBGM();
}

// Only the loop comes back; the music and advertisements that _taiki ended are not restored here.
void SceneBase::_fukki() {
    startLoop();
}

void SceneBase::_chudan() {
    loop.disconnect();
}

void SceneBase::_active() {
    startLoop();
}

void SceneBase::startLoop() {
    loop = runtime().onTick([this] { play_loop(); });
}

}  // namespace tovaris
