#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "pilot/GameDriver.h"
#include "pilot/Progress.h"

namespace tovaris {

// What a phone's player or its system does at an awkward moment.
enum class Moment { kill, tap, suspend };

// Thrown out of a frame, so that the monkey acts at the end of that very frame.
struct Seized {
    Moment moment;
};

// Watches every frame for the moments at which a phone is most easily mistreated: the frame in which
// something is earned (a reward, an unlock, a clear), a suspension by the program (a video or the share
// sheet) and the second after it, and a scene change with its fades. It also holds the game to what a phone
// promises: nothing runs while the system has the app suspended, and nothing earned goes back.
class Moments {
public:
    Moments(GameDriver& game, std::mt19937_64& random, bool holdToProgress);

    // After each frame. Throws Seized, or std::runtime_error for a fault.
    void afterFrame();
    // After a launch; `killed` if the app had no warning. Throws, saying `how` it ended, if something earned
    // was lost.
    void relaunched(bool killed, const char* how);
    // While the monkey acts on a moment, no other is seized.
    bool quiet = false;

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    void watchAlert();
    void watchRectangle();
    void watchProgress();
    void watchSuspensions();
    void watchSceneChanges();
    void dueIn(int frames, Moment moment);

    GameDriver& game_;
    std::mt19937_64& random_;
    bool holdToProgress_;
    Progress progress_;
    bool programSuspended_ = false;
    bool changing_ = false;
    struct Due {
        int frames;
        Moment moment;
    };
    std::optional<Due> due_;
};

}  // namespace tovaris
