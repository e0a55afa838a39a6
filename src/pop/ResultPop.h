#pragma once

#include <memory>

#include "common/Latch.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

class AdHidingPop;
class LineAtPop;
class Main;
class ResultShow;
class SharePop;

// The overlay that ends a chapter: it runs the presentation (ResultShow), then offers the buttons of its
// kind. The kinds are the chapters 1 to 5 and Tables::STAT_BAD, the failure.
class ResultPop : public MovieClip {
public:
    explicit ResultPop(const Placement& placement = "result/ResultPop");
    ~ResultPop() override;

    // Once in the life of the overlay.
    void setStartAnim(int stage, int kind);
    void play_loop();
    void startAdRectan();
    void _remove();

    // Requests for the play scene to read and reset.
    int nextFlg = 0;
    int hintFlg = 0;
    // The overlay has shown its rectangle ad, and wants it back after a dialog.
    int adDispFlg = 0;

private:
    enum class Button {
        NONE,
        BUTTON_NEXT,
        BUTTON_SELECT,
        BUTTON_LINE,
        BUTTON_SHARE,
        BUTTON_RETRAY,
        BUTTON_HINT
    };
    struct ButtonSpec;
    static const ButtonSpec BUTTONS[];

    void showButtons();
    void onButton(Button button);
    void driveDialog(AdHidingPop* dialog);

    Main* main;
    int stageNo = 0;
    int statNo = 0;
    Latch<Button> buttonFlg;
    std::unique_ptr<ResultShow> show;
    Ref<LineAtPop> lineAtPop;  // both made on first use
    Ref<SharePop> sharePop;
};

}  // namespace tovaris
