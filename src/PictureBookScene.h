#pragma once

#include "PagedScene.h"

namespace tovaris {

class PictureBookPop;

/// The caretaker's ledger: a card for every tenant, which can be read once the after-story has been seen.
class PictureBookScene : public PagedScene {
public:
    PictureBookScene() : PagedScene("picturebook/PictureBookScene") {}

    void play_loop() override;

private:
    void onStart() override;
    void pageLoop();
    void popLoop();
    /// Turns, without a slide, to the page that holds the stage.
    void showPageOf(int stageNo);

    Ref<PictureBookPop> pictureBookPop;  ///< Made by the first tap on a card.
};

}  // namespace tovaris
