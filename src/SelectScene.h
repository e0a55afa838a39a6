#pragma once

#include "PagedScene.h"

namespace tovaris {

class LastClearPop;
class ReviewPop;
class StagePop;

namespace mc::select {
class HeaderMC;
class PageMC;
}  // namespace mc::select

/// The hub: the house floor by floor. It unlocks the doors that play has earned, and opens the room dialog.
class SelectScene : public PagedScene {
public:
    SelectScene();

    void play_loop() override;

private:
    void onStart() override;
    void headerFooterLoop();
    void pageLoop();
    void popLoop();
    /// Starts the releases that are due on the page now shown or, with none, opens the notices that are due.
    void pageMoveEndFunction() override;
    void endRelease();
    void openRoom(int stageNo);
    void checkReview();
    template <class Pop>
    void openOnce(Ref<Pop>& pop);
    mc::select::PageMC& floor() const;

    const Ref<mc::select::HeaderMC> headerMC;
    // Each is made when first needed.
    Ref<StagePop> stagePop;
    Ref<ReviewPop> reviewPop;
    Ref<LastClearPop> lastClearPop;
    bool roomReleaseFlg = false;
};

}  // namespace tovaris
