#pragma once

#include "common/Latch.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

class Main;

// A dialog. It waits hidden and parked, opens from the label POP_OPEN and closes from POP_CLOSE. Its buttons
// only latch a code; the owner calls play_loop every frame, which hands the code to onButton.
class BasePop : public MovieClip {
public:
    virtual void play_loop();
    // Ignored while the dialog is opening or closing; true if the close has started.
    bool closeCommon();
    void frameEnd();
    // Tears down the dialog and all that is in it.
    virtual void _remove();

protected:
    static constexpr int BUTTON_CLOSE = 1;

    explicit BasePop(const Placement& placement);

    // Stops the timeline on its first frame and on `openFrame`, and ends the dialog on `closedFrame`.
    void addPopScripts(int openFrame = 11, int closedFrame = 18);
    void addButton(const Ref<MovieClip>& button, int code);
    void addCloseButton(const Ref<MovieClip>& button);
    // A named child of _dialogMC, the body of the dialog.
    Ref<MovieClip> part(std::string_view childName) const;

    // Ignored unless the dialog is closed.
    void openCommon();
    void showAtOnce();
    // Closes on BUTTON_CLOSE.
    virtual void onButton(int code);

    Main* main;
    int stat = 0;  // 1 from the open request until frameEnd
    Latch<int> buttonFlg;
    Ref<MovieClip> closeBtn;
};

}  // namespace tovaris
