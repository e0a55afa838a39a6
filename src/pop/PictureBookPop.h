#pragma once

#include <vector>

#include "pop/BasePop.h"

namespace tovaris {

class ArrowMC;
class PictureBookCardMC;

/// One card, enlarged. The arrows browse the tenants whose after-story has been seen.
class PictureBookPop : public BasePop {
public:
    PictureBookPop();

    void popOpen(int stageNo);
    void play_loop() override;

    Latch<int> cardChangeFlg;  ///< The stage that a browse is moving to.

private:
    void onButton(int code) override;
    void showCard(int stageNo);
    void beginBrowse(int stageNo);
    void endBrowse();

    const Ref<ArrowMC> leftBtn;
    const Ref<ArrowMC> rightBtn;
    const Ref<PictureBookCardMC> centerCard;
    const Ref<PictureBookCardMC> effectCard;  ///< Slides in during a browse.
    std::vector<int> seenStages;
    // Where the arrows lead; 0 for nowhere.
    int prevCardNo = 0;
    int nextCardNo = 0;
};

}  // namespace tovaris
