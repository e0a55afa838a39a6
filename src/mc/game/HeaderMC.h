#pragma once

#include "common/Latch.h"
#include "platform/display/MovieClip.h"

namespace tovaris::mc::game {

/// The play scene's header: the flat's number and the back, log and hint buttons.
class HeaderMC : public MovieClip {
public:
    explicit HeaderMC(const Placement& placement);

    /// Chapters without a question have no hint button; the log button takes its place.
    void setStageNo(int stageNo, int statNo);
    void play_loop();

    // Raised by `play_loop` for the button pressed last; the scene lowers them.
    bool sceneBackFlg = false;
    bool logDispFlg = false;
    bool hintDispFlg = false;

private:
    enum class Button { NONE, BTN_BACK, BTN_LOG, BTN_HINT };

    Latch<Button> btnFlg;
};

}  // namespace tovaris::mc::game
