#pragma once

#include "lib/MyMove.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

class Main;
class WeirdoCommentaryMC;
class WeirdoNameMC;

/// A tenant's name plate and commentary: small on a page, large and sliding in the dialog.
class PictureBookCardMC : public MovieClip {
public:
    explicit PictureBookCardMC(const Placement& placement);

    /// The name shows once the flat is unlocked, the commentary once the after-story has been seen.
    /// Any other card is made deaf, for good.
    void changeCardProcess(int stageNo);
    void changeExpansionMode();
    int getCardNo() const { return cardNo; }

    void play_loop() { mover.play_loop(); }
    void onScreenProcess();
    void offScreenProcess();
    void setMoveLeftInProcess() { moveIn(-offScreenPosX); }
    void setMoveRightInProcess() { moveIn(offScreenPosX); }
    void setMoveLeftOutProcess(MyMove::EndFunction onEnd) { slideTo(-offScreenPosX, std::move(onEnd)); }
    void setMoveRightOutProcess(MyMove::EndFunction onEnd) { slideTo(offScreenPosX, std::move(onEnd)); }

private:
    void moveIn(double fromX);
    void slideTo(double toX, MyMove::EndFunction onEnd = {});

    Main* const main;
    const Ref<WeirdoNameMC> weirdoNameMC;
    const Ref<WeirdoCommentaryMC> weirdoCommentaryMC;
    const double offScreenPosX;
    const Point defaultPos;
    int cardNo = 0;
    MyMove mover;
};

}  // namespace tovaris
