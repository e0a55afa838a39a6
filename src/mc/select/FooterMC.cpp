/*
 * Turns presses on the arrows and drags along the dots into a page number and an order for the
 * scene. The input handlers only set latches and the touch point; play_loop takes the latches once
 * per frame and acts on them. An arrow changes the page at once, while a drag previews pages
 * through movePageNo and settles pageNo when the finger lifts. The number of dots is the number of
 * pages, so the dots must exist before a page is shown.
 */
#include "mc/select/FooterMC.h"

#include <algorithm>
#include <cstdlib>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/ArrowMC.h"

namespace tovaris {

namespace {
constexpr int DOT_NOT_SELECT = 1;
constexpr int DOT_SELECT = 2;
}  // namespace

FooterMC::FooterMC(const Placement& placement)
    : MovieClip(placement),
      main(Main::getInstance()),
      leftBtn(bind<ArrowMC>("_leftBtn")),
      rightBtn(bind<ArrowMC>("_rightBtn")),
      numberOfPageMC(clip("_numberOfPageMC")),
      pageNumber(*numberOfPageMC) {
    Tutility::toEnabled(*numberOfPageMC, false);
    createDots(Pro::checkApplicablePageNo(main->_tables->getStageNum()));
    // A save may come from a version with more flats than this one has.
    changeMomentarilyPage(
        std::clamp(Pro::checkApplicablePageNo(main->pro->getLastStageNo()), 1, getPageMax()));
    listen();
}

// Adds only the dots that are missing, then spreads them between the arrows' inner edges with
// equal gaps, also at both ends. With 300 units between the arrows and 3 dots of width 20, the gap
// is (300 - 60) / 4 = 60, and the centres lie 70, 150 and 230 from the left edge.
void FooterMC::createDots(int count) {
    while (getPageMax() < count) dots.push_back(addNew<MovieClip>("select/FooterPageDotMC"));

    const double left = leftBtn->x + leftBtn->width() / 2;
    const double right = rightBtn->x - rightBtn->width() / 2;
    const double dotWidth = dots.front()->width();
    const double gap = (right - left - count * dotWidth) / (count + 1);
    for (int i = 0; i < count; ++i) {
        dots[i]->moveTo({left + gap + dotWidth / 2 + i * (dotWidth + gap), leftBtn->y});
    }
}

void FooterMC::listen() {
    ButtonManager& buttons = *main->buttonManager;
    buttons.addEventListenerDownUp(*leftBtn, buttonFlg.setter(Button::BUTTON_LEFT),
                                   ButtonManager::PRESS_SCALE);
    buttons.addEventListenerDownUp(*rightBtn, buttonFlg.setter(Button::BUTTON_RIGHT),
                                   ButtonManager::PRESS_SCALE);

    const auto withPoint = [this](Touch touch) {
        return [this, touch](const PointerEvent& event) {
            touchFlg.set(touch);
            touchPoint = event.stage;
        };
    };
    MyClickManager& clicks = *main->myClickManager;
    clicks.addEventListenerDownUp(*this, withPoint(Touch::TOUCH_DOWN), touchFlg.setter(Touch::TOUCH_UP));
    clicks.addEventListenerMove(*this, withPoint(Touch::TOUCH_MOVE));
    clicks.addEventListenerOut(*this, touchFlg.setter(Touch::TOUCH_UP));
}

// Changes only the picture, not pageNo, so a drag can use it as a preview. The page must lie
// between 1 and getPageMax, or at() throws.
void FooterMC::pageMovementReflevtion(int page) {
    for (const auto& dot : dots) dot->gotoAndStop(DOT_NOT_SELECT);
    MovieClip& selected = *dots.at(page - 1);
    selected.gotoAndStop(DOT_SELECT);
    numberOfPageMC->x = selected.x;
    pageNumber.show(main->bitmapDataMaster->getPageNoBmp(page));
}

void FooterMC::checkButtonStat() {
    leftBtn->setOn(pageNo > 1);
    rightBtn->setOn(pageNo < getPageMax());
    Tutility::toEnabled(*this, true);
}

void FooterMC::switchArrowsOff() {
    leftBtn->setOn(false);
    rightBtn->setOn(false);
}

void FooterMC::startRoomReleaseProcess() {
    switchArrowsOff();
    Tutility::toEnabled(*this, false);
}

void FooterMC::changeMomentarilyPage(int page) {
    pageNo = page;
    pageMovementReflevtion(page);
    checkButtonStat();
}

void FooterMC::play_loop() {
    // Taken before the arrows are looked at, so a touch in the frame of a page turn is dropped and
    // not handled late.
    const Touch touch = touchFlg.take();
    if (turnPage(buttonFlg.take())) return;
    if (touch == Touch::TOUCH_DOWN) return beginDrag();
    // Without a running drag, moves and releases mean nothing; this covers presses that beginDrag
    // left to an arrow.
    if (movePageNo == 0) return;
    if (touch == Touch::TOUCH_MOVE) followDrag();
    if (touch == Touch::TOUCH_UP) endDrag();
}

bool FooterMC::turnPage(Button button) {
    if (button == Button::BUTTON_LEFT && pageNo > 1) {
        changeMomentarilyPage(pageNo - 1);
        pageLeftOrderFlg.set(true);
        return true;
    }
    if (button == Button::BUTTON_RIGHT && pageNo < getPageMax()) {
        changeMomentarilyPage(pageNo + 1);
        pageRightOrderFlg.set(true);
        return true;
    }
    return false;
}

void FooterMC::beginDrag() {
    movePageNo = 0;
    const int page = nearestPage();
    const int distance = distanceToDot(page);
    // A press nearer to an arrow is that arrow's own affair. Ties go to whatever stands further left.
    if (absoluteValue(*leftBtn) <= distance || absoluteValue(*rightBtn) < distance) return;
    switchArrowsOff();
    dragTo(page);
}

void FooterMC::followDrag() {
    const int page = nearestPage();
    // At the exact middle the page stays as it is. With dots at 100 and 180 and the finger at 140,
    // nearestPage names the left one, but a drag coming from the right keeps the right one.
    const bool midway = page < getPageMax() && distanceToDot(page + 1) == distanceToDot(page);
    if (!midway && page != movePageNo) dragTo(page);
}

void FooterMC::endDrag() {
    // The order carries the page that was left, so it is set before pageNo changes: a drag from 2
    // to 5 orders 2 and leaves pageNo at 5. Ending on the starting page raises no order, but the
    // arrows still come back.
    if (movePageNo != pageNo) pageJumpOrderFlg.set(pageNo);
    pageNo = std::exchange(movePageNo, 0);
    checkButtonStat();
}

void FooterMC::dragTo(int page) {
    movePageNo = page;
    pageMovementReflevtion(page);
    main->soundMaster->playSE("SE_BUTTON");
}

int FooterMC::nearestPage() const {
    const auto nearest =
        std::ranges::min_element(dots, {}, [this](const auto& dot) { return absoluteValue(*dot); });
    return static_cast<int>(nearest - dots.begin()) + 1;
}

int FooterMC::distanceToDot(int page) const {
    return absoluteValue(*dots.at(page - 1));
}

int FooterMC::absoluteValue(const DisplayObject& object) const {
    // Distances are cut to whole units, so 40.2 and 40.9 count as a tie.
    return std::abs(static_cast<int>(object.x - touchPoint.x));
}

}  // namespace tovaris
