/*
 * Builds one sound manager, registers the game's effects and tunes with it, and sets sound on or
 * off from the store. The constructor only keeps the pointer to the main object, while muteSet
 * reads the store through it, so the store has to exist by that call.
 */
#include "lib/SoundMaster.h"

#include <utility>

#include "Main.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

constexpr std::pair<const char*, double> EFFECTS[] = {
    {"SE_BUTTON", MySoundManager::VOLME_100},     {"SE_KETTEI", MySoundManager::VOLME_100},
    {"SE_SEIKAI", MySoundManager::VOLME_100},     {"SE_FAILURE", MySoundManager::VOLME_100},
    {"SE_DOOR_KNOCK", MySoundManager::VOLME_120}, {"SE_DOOR_OPEN", MySoundManager::VOLME_100},
    {"SE_DOOR_CLOSE", MySoundManager::VOLME_100}, {"SE_OPEN_KEY", MySoundManager::VOLME_100},
};
constexpr const char* TUNES[] = {"BGM_MAIN", "BGM_AFTER", "BGM_AFTER_TERROR"};
constexpr int TUNE_PASSES = 30000;
constexpr int CACHED_EFFECTS = 10;

}  // namespace

SoundMaster::SoundMaster(Main* owner) : sm(std::make_unique<MySoundManager>()), main(owner) {
    sm->cacheSEMax = CACHED_EFFECTS;
    for (const auto& [name, vol] : EFFECTS) sm->addSE(name, name, 0, 1, vol);
    for (const char* name : TUNES) sm->addBGM(name, name, 0, TUNE_PASSES, MySoundManager::VOLME_80);
}

void SoundMaster::muteSet() {
    // Only a stored 1 starts without sound; any other number switches both kinds on.
    if (main->so->data["soundNg"].toInt() == 1) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

void SoundMaster::nextTestBGM() {
    // Steps before playing and wraps within 1 to TEST_MAX: 1 % 10 + 1 gives 2, and 10 % 10 + 1
    // gives 1.
    testBGMNo = testBGMNo % TEST_MAX + 1;
    playBGM("BGM_MAIN_" + std::to_string(testBGMNo));
}

}  // namespace tovaris
