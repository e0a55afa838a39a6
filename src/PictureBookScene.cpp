/*
 * Steps the footer, the pages and the dialog in turn and carries stage numbers between them. A
 * tapped card opens the dialog on its stage, and when the dialog moves to another card, the page
 * behind it is switched to match. In both flags 0 means that nothing happened.
 */
#include "PictureBookScene.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/picturebook/PageMC.h"
#include "mc/select/FooterMC.h"
#include "pop/PictureBookPop.h"
#include "system/scene/SceneController.h"

namespace tovaris {

using mc::picturebook::PageMC;

void PictureBookScene::onStart() {
    // PagedScene::onRemove drops this listener together with all others of the button manager.
    main->buttonManager->addEventListenerDownUp(
        *clip("_headerMC")->clip("_backBtn"),
        [this](const PointerEvent&) { main->sceneController->toScene<SelectScene>(); },
        ButtonManager::PRESS_SCALE);
    layOut([] { return std::make_shared<PageMC>(); });
    main->soundMaster->playBGM("BGM_MAIN");
}

void PictureBookScene::play_loop() {
    footerLoop();
    pageLoop();
    popLoop();
    main->pro->_loop();
}

void PictureBookScene::pageLoop() {
    // Card touches are not read until the slide is over.
    if (stepPages()) return;
    const int stageNo = static_cast<PageMC&>(currentPage()).cardTouchFlg.take();
    if (stageNo == 0) return;
    // The dialog is stacked once, when it is made; later taps only open it again.
    if (!pictureBookPop) {
        pictureBookPop = std::make_shared<PictureBookPop>();
        addUnderHeader(pictureBookPop);
    }
    pictureBookPop->popOpen(stageNo);
}

void PictureBookScene::popLoop() {
    if (!pictureBookPop) return;
    pictureBookPop->play_loop();
    if (const int stageNo = pictureBookPop->cardChangeFlg.take()) showPageOf(stageNo);
}

void PictureBookScene::showPageOf(int stageNo) {
    const int pageNo = Pro::checkApplicablePageNo(stageNo);
    // Without this return the page on show would be sent off screen and centred again for nothing.
    if (pageNo == footerMC->getPageNo()) return;
    // Must come before the footer changes its number, since currentPage follows the footer and
    // would then be the new page.
    currentPage().offScreenProcess();
    page(pageNo).setCenterPage();
    footerMC->changeMomentarilyPage(pageNo);
}

}  // namespace tovaris
