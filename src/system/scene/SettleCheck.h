#pragma once

#include <cstdint>

namespace tovaris {

/// Waits until frames arrive at nearly the full rate, so that a new scene does not open stuttering.
class SettleCheck {
public:
    /// `share` of the frames of `seconds` must arrive within that time.
    struct Goal {
        double share = 0;
        double seconds = 0;
    };

    void start(Goal newGoal);
    void countFrame() { ++fpsCnt; }
    /// Once enough frames are counted: settles if they came in time, else opens a new window.
    void test(int fps);
    bool settled() const { return fps_ok_flg; }

private:
    void openWindow();

    Goal goal;
    int fpsCnt = 0;
    std::int64_t fpsCheckTime = 0;
    bool fps_ok_flg = false;
};

}  // namespace tovaris
