/*
 * Sets a door's look from the saved state of its stage and plays the timed change from closed to
 * open. initProcess picks pictures, marks and touchability at once; startRoomReleaseProcess
 * instead starts a chain of states that play_loop advances, one call per frame. Both the state and
 * its frame counter change through enter, so each state starts counting from zero.
 */
#include "mc/select/DoorMC.h"

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/PictureSlot.h"

namespace tovaris {

using enum DoorMC::Release;

DoorMC::DoorMC(const Placement& placement)
    : MovieClip(placement),
      main(Main::getInstance()),
      unopenedMC(clip("_unopenedMC")),
      openedMC(clip("_openedMC")),
      noAfterClearMarkMC(clip("_noAfterClearMarkMC")),
      afterClearMarkMC(clip("_afterClearMarkMC")) {
    for (const auto& part : {unopenedMC, openedMC, noAfterClearMarkMC, afterClearMarkMC}) {
        Tutility::toEnabled(*part, false);
    }
}

void DoorMC::initProcess(int stage) {
    stageNo = stage;
    doorActiveFlg = stage <= main->_tables->getStageNum();
    if (doorActiveFlg) {
        PictureSlot(*unopenedMC).show(main->bitmapDataMaster->getSelectDoorUnopenedBmp(stage));
        PictureSlot(*openedMC).show(main->bitmapDataMaster->getSelectDoorReleasedBmp(stage));
    }

    const bool opened = doorActiveFlg && main->pro->getCheckStageOpened(stage);
    const bool cleared = doorActiveFlg && main->pro->getCheckStageClear(stage);
    // Seen implies cleared, so at most one of the two marks shows.
    const bool seen = cleared && main->pro->getCheckStageAfter(stage);
    openedMC->visible = opened;
    unopenedMC->visible = !opened;
    noAfterClearMarkMC->visible = cleared && !seen;
    afterClearMarkMC->visible = seen;
    Tutility::toEnabled(*this, opened);
}

void DoorMC::enter(Release state) {
    animStat = state;
    delayCnt = 0;
}

void DoorMC::play_loop() {
    if (animStat == RELEASE_END) return;
    ++delayCnt;
    // Halfway through the second, say frame 15 at 30 fps, both doors stand at alpha 0.5.
    if (animStat == RELEASE_FADE_IN) crossFade(static_cast<double>(delayCnt) / main->fps);
    if (delayCnt < main->fps) return;

    if (animStat == RELEASE_START_DELAY) {
        openedMC->visible = true;
        crossFade(0);
        enter(RELEASE_FADE_IN);
    } else if (animStat == RELEASE_FADE_IN) {
        unopenedMC->visible = false;
        // The closed door is hidden by now; its alpha is restored because initProcess sets only
        // visibility.
        unopenedMC->alpha = 1;
        enter(RELEASE_END_DELAY);
    } else {
        Tutility::toEnabled(*this, true);
        enter(RELEASE_END);
    }
}

void DoorMC::crossFade(double progress) {
    openedMC->alpha = progress;
    unopenedMC->alpha = 1 - progress;
}

}  // namespace tovaris
