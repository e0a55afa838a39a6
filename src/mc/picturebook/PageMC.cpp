/*
 * Binds one card per slot, then gives each its stage and its button whenever the page is filled,
 * leaving the page parked.
 */
#include "mc/picturebook/PageMC.h"

#include <fmt/format.h>

#include "lib/Pro.h"
#include "mc/picturebook/PictureBookCardMC.h"

namespace tovaris::mc::picturebook {

PageMC::PageMC() : SlidingPage("picturebook/PageMC") {
    for (int slot = 1; slot <= Pro::ONE_PAGE_ROOM; ++slot) {
        cards.push_back(bind<PictureBookCardMC>(fmt::format("_weirdo{}MC", slot)));
    }
}

void PageMC::initProcess(int page) {
    int slot = 0;
    for (const auto& card : cards) {
        card->changeCardProcess(stageAt(page, ++slot));
        // The card number is valid only after `changeCardProcess` has set it.
        addSlotButton(*card, card->getCardNo(), cardTouchFlg);
    }
    offScreenProcess();
}

}  // namespace tovaris::mc::picturebook
