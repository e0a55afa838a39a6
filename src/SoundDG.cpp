/*
 * Forwards each call to the app's SoundMaster. Playback goes through the facade's own methods,
 * while the registration of sounds and the loop fade go straight to its member sm.
 */
#include "SoundDG.h"

#include "Main.h"
#include "lib/SoundMaster.h"

namespace tovaris {
namespace {

// Main::getInstance is null while no app runs, so a call needs a live Main whose soundMaster has
// been made.
SoundMaster& facade() {
    return *Main::getInstance()->soundMaster;
}

}  // namespace

void SoundDG::regist() {
    facade().muteSet();
}

void SoundDG::addBGM(const std::string& name, const std::string& soundClass, double start, int loops,
                     double vol) {
    facade().sm->addBGM(name, soundClass, start, loops, vol);
}

void SoundDG::addSE(const std::string& name, const std::string& soundClass, double start, int loops,
                    double vol) {
    facade().sm->addSE(name, soundClass, start, loops, vol);
}

void SoundDG::setLoopFade(const std::string& name, int msec) {
    facade().sm->setLoopFedeBGM(name, msec);
}

void SoundDG::playBGM(const std::string& name) {
    facade().playBGM(name);
}

void SoundDG::playFadeBGM(const std::string& name) {
    facade().playFadeBGM(name);
}

void SoundDG::stopBGM() {
    facade().stopBGM();
}

void SoundDG::stopFadeBGM() {
    // The length of the fade is left to the facade, whereas OpScene passes its own 1000 ms.
    facade().stopFadeBGM();
}

void SoundDG::playSE(const std::string& name) {
    facade().playSE(name);
}

void SoundDG::stopSE(const std::string& name) {
    facade().stopSE(name);
}

}  // namespace tovaris
