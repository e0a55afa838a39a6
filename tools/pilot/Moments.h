#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "GameScene.h"
#include "pilot/GameDriver.h"
#include "pilot/Progress.h"

namespace tovaris {

// What a phone's player or its system does at an awkward moment: kill the app, tap, leave it, or leave it and
// kill it in the background.
enum class Moment { kill, tap, suspend, killAway };

// Thrown out of a frame, so that the monkey acts at the end of that very frame.
struct Seized {
    Moment moment;
    const char* where;  // the moment, for the report of a fault
};

// Watches every frame for the moments at which a phone is most easily mistreated: the frame in which
// something is earned (a reward, an unlock, a clear), a suspension by the program (a video or the share
// sheet) and the second after it, a scene change or a fade between chapters, and a result. It holds the game
// to what a phone promises: nothing runs while the system has the app suspended, and nothing earned goes
// back.
class Moments {
public:
    Moments(GameDriver& game, std::mt19937_64& random);

    // After each frame. Throws Seized, or std::runtime_error for a fault.
    void afterFrame();
    // Each line of the debug console, as it is written; it tells when a rewarded video was decided.
    void heard(std::string_view line);
    // Before the app ends; `killed` if it has no warning. Notes what must be back after the next launch.
    void ending(bool killed);
    // Before the restart that the store asked for once it restored its backup: the backup must be back.
    void restoring(const std::filesystem::path& backup);
    // After a launch. Unless `damaged` (the save was damaged after `ending`), throws, saying `how` the app
    // ended, if something that must be back is not.
    void relaunched(bool damaged, const std::string& how);
    // While the monkey acts on a moment, no other is seized.
    bool quiet = false;

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    void watchAlert();
    void watchRectangle();
    void watchProgress();
    void watchSuspensions();
    void watchSceneChanges();
    void watchPlay();
    void dueIn(int frames, Moment moment, const char* where);
    Moment away() { return below(2) == 0 ? Moment::suspend : Moment::killAway; }

    GameDriver& game_;
    std::mt19937_64& random_;
    // False in a life whose store failed: its save was damaged, and what it holds is not the player's.
    bool checking_ = false;
    Progress progress_;
    std::vector<Progress> mustBeBack_;
    struct Reward {
        int stageNo;
        int chapter;
        bool hint;
        int value;
    };
    std::optional<Reward> videoFor_;  // what the rewarded video that plays pays for
    std::vector<Reward> owed_;        // decided by a video watched to its end
    bool programSuspended_ = false;
    bool changing_ = false;
    std::optional<GameScene::Part> part_;
    struct Due {
        int frames;
        Moment moment;
        const char* where;
    };
    std::optional<Due> due_;
};

}  // namespace tovaris
