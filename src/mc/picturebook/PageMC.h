#pragma once

#include <vector>

#include "mc/SlidingPage.h"

namespace tovaris {
class PictureBookCardMC;
}

namespace tovaris::mc::picturebook {

/// A page of the ledger with the cards of one floor.
class PageMC : public SlidingPage {
public:
    PageMC();

    void initProcess(int page) override;

    Latch<int> cardTouchFlg;  ///< The stage of the card tapped last.

private:
    std::vector<Ref<PictureBookCardMC>> cards;
};

}  // namespace tovaris::mc::picturebook
