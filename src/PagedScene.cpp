/*
 * Builds one page per footer number and moves between them. The footer raises orders, footerLoop
 * turns an order into a slide, stepPages advances it, and pageMoveEndFunction reopens the footer
 * on arrival. The footer has already changed its number when an order is read, so currentPage is
 * the incoming page and the outgoing one is worked out from the order.
 */
#include "PagedScene.h"

#include <algorithm>

#include "ButtonManager.h"
#include "Main.h"
#include "Tables.h"
#include "lib/Tutility.h"
#include "mc/SlidingPage.h"
#include "mc/select/FooterMC.h"

namespace tovaris {

PagedScene::PagedScene(const Placement& placement)
    : SceneBase(placement), footerMC(bind<FooterMC>("_footerMC")) {
    Tutility::toEnabled(*clip("_haikeiMC"), false);
}

void PagedScene::onRemove() {
    main->buttonManager->removeEventListenerAll();
}

void PagedScene::spreadBars() {
    // With a visible height of 1270 this is (1120 - 1270) / 2 = -75: the header rises by 37.5, the
    // footer and the banner band sink by 75.
    const int visibleTop = main->_tables->getStdY();
    clip("_headerMC")->y += visibleTop / 2.0;
    footerMC->y -= visibleTop;
    clip("_bannerBandMC")->y -= visibleTop;
}

void PagedScene::layOut(const std::function<Ref<SlidingPage>()>& createPage) {
    spreadBars();
    const auto holder = clip("_pagesMC");
    // Pages are pushed in the order of their numbers, from 1, which page() relies on when it
    // subtracts 1.
    for (int pageNo = 1; pageNo <= footerMC->getPageMax(); ++pageNo) {
        pages.push_back(createPage());
        holder->addChild(pages.back());
        pages.back()->initProcess(pageNo);
    }
    currentPage().setCenterPage();
}

SlidingPage& PagedScene::currentPage() const {
    return page(footerMC->getPageNo());
}

void PagedScene::footerLoop() {
    footerMC->play_loop();
    // After a turn from page 2 to page 1 the footer says 1, so the old page is 1 + 1 = 2.
    if (footerMC->pageLeftOrderFlg.take()) slideFrom(footerMC->getPageNo() + 1);
    if (footerMC->pageRightOrderFlg.take()) slideFrom(footerMC->getPageNo() - 1);
    // A jump may skip pages, so its order carries the old page number itself; 0 means no jump.
    if (const int oldPageNo = footerMC->pageJumpOrderFlg.take()) slideFrom(oldPageNo);
}

void PagedScene::slideFrom(int oldPageNo) {
    // The call is virtual, so an override of pageMoveEndFunction adds its own work on arrival.
    const auto onArrival = [this] { pageMoveEndFunction(); };
    if (oldPageNo > footerMC->getPageNo()) {
        currentPage().setMoveInLeft(onArrival);
        page(oldPageNo).setMoveOutRight();
    } else {
        currentPage().setMoveInRight(onArrival);
        page(oldPageNo).setMoveOutLeft();
    }
    Tutility::toEnabled(*footerMC, false);
}

bool PagedScene::stepPages() {
    // Every page is stepped before any is asked, because any_of stops at the first one that slides
    // and would leave the rest unstepped.
    for (const auto& each : pages) each->play_loop();
    return std::ranges::any_of(pages, &SlidingPage::getIsMyMover);
}

void PagedScene::pageMoveEndFunction() {
    Tutility::toEnabled(*footerMC, true);
}

void PagedScene::addUnderHeader(Ref<DisplayObject> dialog) {
    addChild(std::move(dialog));
    // Adding a child again lifts it to the top, so the order of the calls is the stacking order:
    // dialog, header, side bands.
    addChild(clip("_headerMC"));
    bandIndexTopProcess();
}

void PagedScene::bandIndexTopProcess() {
    addChild(clip("_bandLeftMC"));
    addChild(clip("_bandRightMC"));
}

}  // namespace tovaris
