#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Signal.h"
#include "system/sound/MySound.h"

namespace tovaris {

class Main;

// Every sound by name: one current BGM with fades, and effects with a bounded cache.
// An unknown name does nothing; nor do playing, stopping, resuming and switching while the app is suspended.
class MySoundManager {
public:
    // clang-format off
    static constexpr double
        VOLME_0 = 0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4,
        VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9,
        VOLME_100 = 1, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3, VOLME_140 = 1.4,
        VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7, VOLME_180 = 1.8, VOLME_190 = 1.9,
        VOLME_200 = 2, VOLME_210 = 2.1, VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4,
        VOLME_250 = 2.5;
    // clang-format on
    static constexpr int DEFAULT_FADE_MS = 1000;

    MySoundManager();

    // `soundClass` names the packaged sound; each of the `loops` passes begins `start` ms into it.
    void addBGM(const std::string& name, const std::string& soundClass, double start, int loops, double vol);
    void addSE(const std::string& name, const std::string& soundClass, double start, int loops, double vol);

    // Does nothing for the current BGM, even while that fades out.
    void playBGM(const std::string& name) { playFadeBGM(name, 0); }
    void playFadeBGM(const std::string& name, int msec);
    void stopBGM();
    void stopFadeBGM(int msec);
    const std::string& getCurrentBGM() const { return currentBGM; }

    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopSEAll();

    // A kind that is switched off plays on silently.
    void volOffBGM() { switchKind(mySoundBGMArr, false); }
    void volOnBGM() { switchKind(mySoundBGMArr, true); }
    void volOffSE() { switchKind(mySoundSEArr, false); }
    void volOnSE() { switchKind(mySoundSEArr, true); }

    void mute(bool fromSystem = false) { setMuted(true, fromSystem); }
    // Unmutes every sound, whatever the other flag holds.
    void unMute(bool fromSystem = false) { setMuted(false, fromSystem); }
    bool isMuted() const { return _isMuted || _isMutedFromSystem; }
    bool isMutedFromSystem() const { return _isMutedFromSystem; }

    void chudanBGM();
    void chudanSEAll();
    void rePlayBGM();
    void rePlaySEAll();

    // Releases every sound that is not playing.
    void no_play_del_all();
    void clearBGM(const std::string& name);
    void clearSE(const std::string& name);
    void clearBGMAll();
    void clearSEAll();

    // The master volumes, 0 to 1. A burst of changes is stored once, a second after the last.
    double bgmVol() const { return _bgmVol; }
    double seVol() const { return _seVol; }
    // Sets both to their mean first, if they differ.
    double masterVol();
    void setBgmVol(double vol);
    void setSeVol(double vol);
    void setMasterVol(double vol);
    void changeBgmVol();
    void changeSeVol();
    void changeMasterVol();

    // A registered sound, for its own volumes and its envelope; null for an unknown name.
    MySound* findBGM(const std::string& name);
    MySound* findSE(const std::string& name);
    // Makes a BGM fade in and out on every pass.
    void setLoopFedeBGM(const std::string& name, int msec = DEFAULT_FADE_MS);
    void resetBGM(const std::string& name);
    void resetSE(const std::string& name);

    int cacheSEMax = 5;

private:
    using Registry = std::map<std::string, MySound>;

    bool suspended() const;
    void tick();
    void cacheSE(const std::string& name);
    void switchKind(Registry& sounds, bool on);
    void setMuted(bool muted, bool fromSystem);
    double storeVolume(const char* key, double vol);

    Main* main;
    Registry mySoundBGMArr;
    Registry mySoundSEArr;
    std::set<std::string> cacheSEArray;
    std::string currentBGM;
    double _bgmVol = 1;
    double _seVol = 1;
    bool _isMuted = false;
    bool _isMutedFromSystem = false;
    bool soDelayFlg = false;
    int soDelayCnt = 0;
    int soDelayMax;
    Connection ticking;
};

}  // namespace tovaris
