#pragma once

#include "common/Latch.h"
#include "common/TextWrite.h"
#include "platform/display/MovieClip.h"
#include "stage/Shake.h"

namespace tovaris {

class WeirdoNameMC;

/// The window in which a talk is typed out: name plate, text, next mark and the area that takes the tap.
class TalkWindow : public MovieClip {
public:
    explicit TalkWindow(const Placement& placement);

    /// Puts the window at home with a line queued, at the normal speed and size, but not yet started.
    void loadLine(const std::string& speech);
    /// Speaker 0 is the narrator, who has a frame of their own and no plate.
    void setSpeaker(int speakerNo);
    /// Types on, and shows the next mark once the line is out.
    void writeLoop();
    void park();

    /// Whether the window was tapped since the last call.
    bool takeTap();

    void startShake() { shake.start(); }
    void shakeLoop() { shake.step(*this, home); }

    TextWrite textWriter;

private:
    void onKaiwa();

    Ref<WeirdoNameMC> nameMC;
    Ref<MovieClip> nextMC;
    Ref<MovieClip> hitAreaMC;
    Point home;
    Latch<bool> buttonFlg;
    Shake shake;
};

}  // namespace tovaris
