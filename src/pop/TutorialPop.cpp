/*
 * Sets up the how-to-play dialog with frame scripts: two on its own timeline stop it and end it,
 * and those on the body switch the marks of the demonstration.
 */
#include "pop/TutorialPop.h"

namespace tovaris {

namespace {

// From this frame of the demonstration on, which of its two marks show.
struct Cue {
    int frame;
    bool tapped;
    bool confirmed;
};
// A state holds until the next cue, so the first mark shows on frames 8 to 24 and the second on 39
// to 56. The cue at frame 1 clears both on each loop.
constexpr Cue CUES[] = {
    {1, false, false}, {8, true, false}, {25, false, false}, {39, false, true}, {57, false, false}};

}  // namespace

TutorialPop::TutorialPop(const Placement& placement) : BasePop(placement) {
    addFrameScript(22, [this] { stop(); });
    addFrameScript(31, [this] { frameEnd(); });
    addCloseButton(part("_closeBtn"));
    for (const Cue& cue : CUES) {
        clip("_dialogMC")
            ->addFrameScript(cue.frame,
                             [cue, tapMark = part("_decision1MC"), confirmMark = part("_decision2MC")] {
                                 tapMark->visible = cue.tapped;
                                 confirmMark->visible = cue.confirmed;
                             });
    }
}

}  // namespace tovaris
