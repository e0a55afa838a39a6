#pragma once

#include <vector>

#include "mc/SlidingPage.h"

namespace tovaris {
class DoorMC;
}

namespace tovaris::mc::select {

/// One floor's landing with its four doors.
class PageMC : public SlidingPage {
public:
    PageMC();

    void initProcess(int page) override;
    void play_loop() override;
    /// Opens every flat of the page that waits for its release, and starts the show. False if there is none.
    bool checkRelease();

    Latch<int> doorTouchFlg;      ///< The stage of the door tapped last.
    bool releaseAnimFlg = false;  ///< A door or its effect was still moving at the last `play_loop`.

private:
    struct Slot {
        Ref<DoorMC> door;
        Ref<MovieClip> effect;
    };

    std::vector<Slot> slots;
};

}  // namespace tovaris::mc::select
