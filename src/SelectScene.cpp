/*
 * Steps the header and footer, then the pages, then the dialogs. The turning point is the arrival
 * on a page: pageMoveEndFunction runs after the first layout and after each slide, and either
 * starts a door release or opens the notices that are due. During a release roomReleaseFlg is set,
 * and pageLoop waits for the page's releaseAnimFlg to drop before endRelease gives the input back.
 */
#include "SelectScene.h"

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/select/FooterMC.h"
#include "mc/select/HeaderMC.h"
#include "mc/select/PageMC.h"
#include "pop/LastClearPop.h"
#include "pop/ReviewPop.h"
#include "pop/StagePop.h"
#include "system/Ad/AdManager.h"

namespace tovaris {

using mc::select::PageMC;

SelectScene::SelectScene()
    : PagedScene("select/SelectScene"), headerMC(bind<mc::select::HeaderMC>("_headerMC")) {}

void SelectScene::onStart() {
    layOut([] { return std::make_shared<PageMC>(); });
    main->soundMaster->playBGM("BGM_MAIN");
    // No slide brings in the first page, so its arrival is reported by hand.
    pageMoveEndFunction();
    main->adManager->setHouchiOn(true);
    main->adManager->setChudanFukkiOn(true);
    main->adManager->showFooter();
}

PageMC& SelectScene::floor() const {
    return static_cast<PageMC&>(currentPage());
}

void SelectScene::play_loop() {
    headerFooterLoop();
    pageLoop();
    popLoop();
    main->pro->_loop();
}

void SelectScene::headerFooterLoop() {
    headerMC->play_loop();
    // The flag is taken first, so a press is used up even when the dialog is absent or still
    // playing and cannot be closed.
    if (headerMC->stagePopBackFlg.take() && stagePop && !stagePop->getIsPlaying()) {
        stagePop->popClose();
        headerMC->dispOsusumeBtn();
    }
    footerLoop();
}

void SelectScene::pageLoop() {
    const bool sliding = stepPages();
    // The footer is deaf during a release, so only the current page can be running one.
    if (sliding || floor().releaseAnimFlg) return;
    // The page has stopped animating while the scene's own flag is still set, which marks the end
    // of a release.
    if (roomReleaseFlg) endRelease();
    if (const int stageNo = floor().doorTouchFlg.take()) openRoom(stageNo);
}

void SelectScene::popLoop() {
    if (stagePop) stagePop->play_loop();
    if (reviewPop) reviewPop->play_loop();
    if (lastClearPop) lastClearPop->play_loop();
}

void SelectScene::pageMoveEndFunction() {
    // The base enables the footer, so it has to run before the release silences the footer again.
    PagedScene::pageMoveEndFunction();
    if (floor().checkRelease()) {
        footerMC->startRoomReleaseProcess();
        Tutility::toEnabled(floor(), false);
        roomReleaseFlg = true;
        return;
    }
    checkReview();
    if (main->pro->checkLastClearTiming()) openOnce(lastClearPop);
}

void SelectScene::endRelease() {
    footerMC->checkButtonStat();
    Tutility::toEnabled(floor(), true);
    roomReleaseFlg = false;
    checkReview();
}

void SelectScene::openRoom(int stageNo) {
    if (!stagePop) {
        stagePop = std::make_shared<StagePop>();
        addUnderHeader(stagePop);
    }
    stagePop->popOpen(stageNo);
    // The header shows its back button as long as the dialog is open; headerFooterLoop swaps it
    // again on closing.
    headerMC->dispBackBtn();
}

void SelectScene::checkReview() {
    if (main->pro->checkReviewTiming()) openOnce(reviewPop);
}

template <class Pop>
void SelectScene::openOnce(Ref<Pop>& pop) {
    // A notice that exists is not opened again, so each appears at most once in the life of a
    // scene.
    if (pop) return;
    pop = addNew<Pop>();
    pop->popOpen();
    // The new notice lies on top, so the side bands are lifted above it again.
    bandIndexTopProcess();
}

}  // namespace tovaris
