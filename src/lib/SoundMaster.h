/*
 * Gives the game one object to call for sound, with nearly every method passing straight to a
 * single manager that does the work. The only sound state kept here is the number of the current
 * test tune.
 */
#pragma once

#include <string>

#include "system/sound/MySoundManager.h"

namespace tovaris {

class Main;

// The game's entry to sound: registers every sound under its name and forwards to the manager.
class SoundMaster {
public:
    // Taken from the manager, so a fade asked for without a length lasts the same through either
    // class.
    static constexpr int DEFAULT_FADE_MS = MySoundManager::DEFAULT_FADE_MS;

    explicit SoundMaster(Main* owner);

    // Switches both kinds off when the store says to start without sound, else on.
    void muteSet();
    void initMasterVolume() { sm->changeMasterVol(); }

    void playBGM(const std::string& name) { sm->playBGM(name); }
    void playFadeBGM(const std::string& name, int msec = DEFAULT_FADE_MS) { sm->playFadeBGM(name, msec); }
    void stopBGM() { sm->stopBGM(); }
    void stopFadeBGM(int msec = DEFAULT_FADE_MS) { sm->stopFadeBGM(msec); }
    void nextTestBGM();

    void playSE(const std::string& name) { sm->playSE(name); }
    void stopSE(const std::string& name) { sm->stopSE(name); }
    void stopSEAll() { sm->stopSEAll(); }

    void chudanBGM() { sm->chudanBGM(); }
    void chudanSEAll() { sm->chudanSEAll(); }
    void rePlayBGM() { sm->rePlayBGM(); }
    void rePlaySEAll() { sm->rePlaySEAll(); }

    void volOffBGM() { sm->volOffBGM(); }
    void volOnBGM() { sm->volOnBGM(); }
    void volOffSE() { sm->volOffSE(); }
    void volOnSE() { sm->volOnSE(); }

    void clearBGM(const std::string& name) { sm->clearBGM(name); }
    void clearSE(const std::string& name) { sm->clearSE(name); }
    void clearBGMAll() { sm->clearBGMAll(); }
    void clearSEAll() { sm->clearSEAll(); }
    void resetBGM(const std::string& name) { sm->resetBGM(name); }
    void resetSE(const std::string& name) { sm->resetSE(name); }

    // The pointer is const, so the manager lives as long as this object and cannot be swapped;
    // callers may also reach it directly.
    const std::unique_ptr<MySoundManager> sm;
    // Starts at 1, and nextTestBGM keeps it from 1 to TEST_MAX.
    int testBGMNo = 1;

private:
    static constexpr int TEST_MAX = 10;

    // Not owned; muteSet dereferences it.
    Main* main;
};

}  // namespace tovaris
