/*
 * Drives a picture timeline by scripts on its frames. Playback halts at each stop frame and shows
 * a blinking "next" mark; when it is set going again from outside, the following frame hides the
 * mark, and some frames also reveal a picture.
 */
#include "mc/opening/OpMC.h"

#include "platform/display/TextField.h"

namespace tovaris {

namespace {

// Each stop is followed directly by a frame that hides the mark: 14 by the reveal at 15, 41 by the
// page at 42, 77 by the finale at 78.
constexpr int STOP_FRAMES[] = {14, 41, 67, 69, 71, 73, 75, 77};
constexpr int PAGE_FRAMES[] = {42, 68, 70, 72, 74, 76};
constexpr int FINALE_FRAME = 78;

/// The second page brings in three pictures, one after the other.
constexpr struct {
    int frame;
    const char* name;
} REVEALS[] = {{15, "text2"}, {27, "text3"}, {40, "text4"}};

}  // namespace

OpMC::OpMC(const Placement& placement) : MovieClip(placement), nextMC(clip("_nextMC")) {
    addFrameScript(1, [this] { rewind(); });
    for (const int frame : STOP_FRAMES) addFrameScript(frame, [this] { waitForTap(); });
    for (const int frame : PAGE_FRAMES) addFrameScript(frame, [this] { hideNextMark(); });
    for (const auto& reveal : REVEALS) {
        addFrameScript(reveal.frame, [this, name = reveal.name] {
            clip(name)->visible = true;
            hideNextMark();
        });
    }
    addFrameScript(FINALE_FRAME, [this] { hideCaption(); });
    addFrameScript(totalFrames(), [this] { stop(); });
}

void OpMC::rewind() {
    stop();
    // The reveals only ever show their pictures, so a return to frame 1 has to hide them again.
    for (const auto& reveal : REVEALS) clip(reveal.name)->visible = false;
    hideNextMark();
}

void OpMC::waitForTap() {
    stop();
    nextMC->visible = true;
    // Restarts the mark's own animation, which `hideNextMark` had stopped.
    nextMC->gotoAndPlay(1);
}

void OpMC::hideNextMark() {
    nextMC->visible = false;
    nextMC->stop();
}

void OpMC::hideCaption() {
    textField("_quoteTxt")->visible = false;
    clip("_kaiwaHitAreaMC")->visible = false;
    hideNextMark();
}

}  // namespace tovaris
