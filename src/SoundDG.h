#pragma once

#include <string>

namespace tovaris {

// Static shorthands for the sound facade. They look `Main` up on each call, so none outlives it.
class SoundDG {
public:
    SoundDG() = delete;

    // Applies the start-up sound switch.
    static void regist();

    static void addBGM(const std::string& name, const std::string& soundClass, double start, int loops,
                       double vol = 0.3);
    static void addSE(const std::string& name, const std::string& soundClass, double start, int loops,
                      double vol = 0.8);
    static void setLoopFade(const std::string& name, int msec = 1000);

    static void playBGM(const std::string& name);
    static void playFadeBGM(const std::string& name);
    static void stopBGM();
    static void stopFadeBGM();
    static void playSE(const std::string& name);
    static void stopSE(const std::string& name);
};

}  // namespace tovaris
