/*
 * Runs one room frame by frame. Taps arrive through callbacks that only note them in `latched`;
 * play_loop takes the notes once a frame and turns them into a circle, an opened or closed zoom
 * view, or a judgment. The result is left in judgmentFlg and failureFinishFlg for the play scene.
 * Touch stays off until kaiwaEnd turns it on, and a confirmed answer turns it off again.
 */
#include "stage/STAGE_BASE.h"

#include <cmath>
#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

STAGE_BASE::STAGE_BASE(const Placement& picture)
    : MovieClip(picture), main(Main::getInstance()), marker(*this, [this] { latched.decision = true; }) {
    main->myClickManager->addEventListener(*this,
                                           [this](const PointerEvent& event) { latched.room = event.stage; });
    Tutility::toEnabled(*this, false);
}

void STAGE_BASE::registrationResidents1(Ref<MovieClip> holder, bool shown) {
    residents.emplace(std::move(holder), main->_tables->getStageTag(main->pro->getStageSelectNo()));
    residents->setVisible(shown);
}

void STAGE_BASE::changeResidentVisible(bool shown) {
    if (residents) residents->setVisible(shown);
}

void STAGE_BASE::setStageConfiguration(int speakerNo) {
    if (speakerNo > 1) changeResidentVisible(true);
}

void STAGE_BASE::changeCharTatie(const std::string& portraitNo) {
    if (residents) residents->changeCharTatie(portraitNo);
}

void STAGE_BASE::createMosaicFade(std::string_view section, TalkTag::Kind kind) {
    if (!residents) return;
    residents->prepareChange(main->_tables->getScenarioArr(main->pro->getStageSelectNo(), section), kind);
}

void STAGE_BASE::setKakudaiPop(Ref<MovieClip> view, const Ref<MovieClip>& spot) {
    bindZoomView(kakudai, std::move(view), spot);
}

void STAGE_BASE::setKakudaiHintPop(Ref<MovieClip> view, const Ref<MovieClip>& spot) {
    bindZoomView(kakudaiHint, std::move(view), spot);
}

// The callback keeps a reference to the slot, so the slot must be a member that lives as long as
// the view.
void STAGE_BASE::bindZoomView(std::optional<ZoomView>& slot, Ref<MovieClip> view,
                              const Ref<MovieClip>& spot) {
    slot.emplace(std::move(view), spot, [this, &slot](bool open) {
        latched.zoom = ZoomRequest{&*slot, open};
    });
}

// Truncates the edges, not the size: 10.6 to 31.3 becomes 10 to 31, so the width is 21, though
// 20.7 alone would give 20.
void STAGE_BASE::setTouchArea(const Rect& area) {
    const Point min{std::trunc(area.x), std::trunc(area.y)};
    touchArea = {min.x, min.y, std::trunc(area.right()) - min.x, std::trunc(area.bottom()) - min.y};
}

void STAGE_BASE::play_loop() {
    // Emptied even while a miss is shown, so taps made during it are lost and not acted on later.
    const Touches touches = std::exchange(latched, {});
    if (residents) residents->play_loop();

    // One action a frame, buttons before the room: a tap on a button latches the room too, and
    // would otherwise also move the circle.
    if (marker.isShowingMiss()) {
        if (marker.stepMiss()) failureFinishFlg = true;
    } else if (touches.decision) {
        judge();
    } else if (touches.zoom) {
        switchZoomView(*touches.zoom);
    } else if (touches.room) {
        decisionCircleDisp(*touches.room);
    }
}

void STAGE_BASE::judge() {
    marker.confirm();
    Tutility::toEnabled(*this, false);
    judgmentFlg = questionHitCheck() ? Judgment::RIGHT : Judgment::WRONG;
    if (judgmentFlg == Judgment::WRONG) marker.startMiss();
}

bool STAGE_BASE::questionHitCheck() {
    if (!questionHitAreaMC) return false;
    main->soundMaster->playSE("SE_KETTEI");
    // In a room with a zoom view, an answer can be right only while that view is open; on the
    // plain picture it is wrong wherever the circle stands.
    if (kakudai && !kakudai->isOpen()) return false;
    return questionHitAreaMC->hitTestPoint(marker.centre());
}

void STAGE_BASE::switchZoomView(ZoomRequest request) {
    // The close button makes its own sound.
    if (request.open) main->soundMaster->playSE("SE_BUTTON");
    request.view->setOpen(request.open);
    marker.hide();
}

void STAGE_BASE::decisionCircleDisp(Point tap) {
    if (marker.covers(tap)) {
        main->soundMaster->playSE("SE_BUTTON");
        marker.hide();
        return;
    }
    if (kakudai && kakudai->isOpen() && !kakudai->takesTapAt(tap)) return;
    // No circle can be placed while the hint view is open.
    if (kakudaiHint && kakudaiHint->isOpen()) return;
    main->soundMaster->playSE("SE_BUTTON");
    marker.place(tap, touchArea);
}

void STAGE_BASE::kaiwaEnd() {
    changeResidentVisible(false);
    if (residents) residents->settle();
    Tutility::toEnabled(*this, true);
}

void STAGE_BASE::stageFailure() {
    if (kakudai) kakudai->setOpen(false);
    if (kakudaiHint) kakudaiHint->setOpen(false);
}

void STAGE_BASE::_remove() {
    main->myClickManager->removeEventListenerAll(*this);
    // Stopped before the children are removed, since they cannot be reached from here once
    // detached.
    Tutility::_stopAllClips(*this);
    // The children are only let go, never disposed of: the portrait's image belongs to the cache.
    removeChildren();
    residents.reset();
}

}  // namespace tovaris
