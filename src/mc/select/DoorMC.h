#pragma once

#include "platform/display/MovieClip.h"

namespace tovaris {

class Main;

/// A flat's door: locked and deaf, or open and perhaps marked as cleared.
class DoorMC : public MovieClip {
public:
    enum class Release { RELEASE_END, RELEASE_START_DELAY, RELEASE_FADE_IN, RELEASE_END_DELAY };

    explicit DoorMC(const Placement& placement);

    /// A number beyond the last stage leaves the door as it was drawn, and deaf.
    void initProcess(int stage);
    /// A second's wait, a second's cross-fade to the open door and a second's hold; then it takes touches.
    void startRoomReleaseProcess() { enter(Release::RELEASE_START_DELAY); }
    void play_loop();

    int getStageNo() const { return stageNo; }
    Release getAnimStat() const { return animStat; }
    bool getActiveFlg() const { return doorActiveFlg; }

private:
    void enter(Release state);
    void crossFade(double progress);

    Main* const main;
    const Ref<MovieClip> unopenedMC;
    const Ref<MovieClip> openedMC;
    const Ref<MovieClip> noAfterClearMarkMC;
    const Ref<MovieClip> afterClearMarkMC;
    int stageNo = 0;
    bool doorActiveFlg = false;
    Release animStat = Release::RELEASE_END;
    int delayCnt = 0;
};

}  // namespace tovaris
