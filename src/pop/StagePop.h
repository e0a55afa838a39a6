#pragma once

#include <array>

#include "mc/PictureSlot.h"
#include "pop/BasePop.h"

namespace tovaris {

/// The room dialog: who lives behind the door, and a button for each question. The header's back button
/// closes it.
class StagePop : public BasePop {
public:
    StagePop();

    void popOpen(int stage);
    void popClose();
    bool getIsPlaying() const;

private:
    /// The code is the chapter to play.
    void onButton(int code) override;
    void showOwner();
    void showChapterButton(int chapter);
    Ref<MovieClip> chapterClip(int chapter) const;

    const Ref<MovieClip> roomNoAnimMC;
    const Ref<MovieClip> roomOwnerNameAnimMC;
    const Ref<MovieClip> buttonContainerMC;
    /// The three above, which come and go on timelines of their own.
    const std::array<Ref<MovieClip>, 3> fadingParts;
    PictureSlot roomNo;
    Ref<Bitmap> ownerBmp;
    int stageNo = 1;
};

}  // namespace tovaris
