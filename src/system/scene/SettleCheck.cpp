/*
 * Judges whether the frame rate has settled by timing how long a required number of frames takes.
 */
#include "system/scene/SettleCheck.h"

#include <cmath>

#include "platform/Runtime.h"

namespace tovaris {

void SettleCheck::start(Goal newGoal) {
    goal = newGoal;
    fps_ok_flg = false;
    openWindow();
}

// At 60 fps with 0.5 s and a share of 0.8, 24 frames must arrive within 500 ms; if they take
// longer, count and clock start afresh.
void SettleCheck::test(int fps) {
    if (fpsCnt < std::trunc(fps * goal.seconds) * goal.share) return;
    fps_ok_flg = static_cast<double>(runtime().millis() - fpsCheckTime) <= 1000 * goal.seconds;
    if (!fps_ok_flg) openWindow();
}

void SettleCheck::openWindow() {
    fpsCnt = 0;
    fpsCheckTime = runtime().millis();
}

}  // namespace tovaris
