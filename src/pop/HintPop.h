#pragma once

#include "pop/AdHidingPop.h"

namespace tovaris {

// The hint of a question: the offer of a rewarded video while it is locked, its text afterwards.
class HintPop : public AdHidingPop {
public:
    explicit HintPop(const Placement& placement = "pop/HintPop");

    // Chapters that are no questions leave the dialog as it is.
    void setHintContents(int stageNo, int chapterNo);

    // The player asked for the video; for the owner to read and reset.
    int seeTipsFlg = 0;

private:
    static constexpr int BUTTON_TO_HINT = 100;

    void onButton(int code) override;
    Ref<MovieClip> title(int chapterNo) const;

    Ref<MovieClip> close2Btn = part("_close2Btn");
    Ref<MovieClip> hintBtn = part("_hintBtn");
    Ref<MovieClip> wordingMC = part("_wordingMC");
    Ref<MovieClip> hintMC = part("_hintMC");
};

}  // namespace tovaris
