#pragma once

#include "common/Latch.h"
#include "platform/display/MovieClip.h"

namespace tovaris::mc::select {

/// The room select's top bar. While the room dialog is open, "back" stands in for the recommend button.
class HeaderMC : public MovieClip {
public:
    explicit HeaderMC(const Placement& placement);

    void play_loop();
    void dispBackBtn() { showBack(true); }
    void dispOsusumeBtn() { showBack(false); }

    Latch<bool> stagePopBackFlg;

private:
    enum class Button { NONE, BUTTON_OSUSUME, BUTTON_SOUND, BUTTON_PICTURE_BOOK };

    void showBack(bool back);

    Latch<Button> buttonFlg;
};

}  // namespace tovaris::mc::select
