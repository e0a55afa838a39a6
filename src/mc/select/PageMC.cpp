/*
 * Builds a page of doors with a release effect behind each, and runs the show that opens newly
 * released flats. The constructor pairs doors and effects by slot, initProcess gives them their
 * stages, and checkRelease starts the show. From then on play_loop moves the doors and keeps
 * releaseAnimFlg up to date.
 */
#include "mc/select/PageMC.h"

#include <fmt/format.h>

#include <algorithm>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/select/DoorMC.h"

namespace tovaris::mc::select {

namespace {

/// The landings that are drawn. A taller house would use them again.
constexpr int LANDINGS = 10;

// Parks the effect hidden and stopped at its start. The script on the last frame stops it after
// one run; without it isPlaying would stay true and releaseAnimFlg would never fall.
void prepareEffect(MovieClip& effect) {
    effect.visible = false;
    Tutility::toEnabled(effect, false);
    Tutility::_stopAllClips(effect);
    effect.gotoAndStop("ANIM_START");
    effect.addFrameScript(effect.totalFrames(), [&effect] { effect.stop(); });
}

}  // namespace

PageMC::PageMC() : SlidingPage("select/PageMC") {
    for (int slot = 1; slot <= Pro::ONE_PAGE_ROOM; ++slot) {
        slots.push_back({bind<DoorMC>(fmt::format("_door{}MC", slot)),
                         clip(fmt::format("_liberationProduction{}MC", slot))});
        prepareEffect(*slots.back().effect);
    }
    // The effects shine out from behind the doors.
    for (const Slot& slot : slots) addChildAt(slot.effect, childIndex(*slots.front().door));
}

void PageMC::initProcess(int page) {
    const auto landing = clip("_landingMC");
    // Landings repeat after the tenth: page 10 gives (10 - 1) % 10 + 1 = 10, and page 11 gives 1
    // again.
    landing->addNew<MovieClip>(fmt::format("select/Landing{}", (page - 1) % LANDINGS + 1));
    Tutility::toEnabled(*landing, false);

    int slot = 0;
    for (const auto& [door, effect] : slots) {
        // Slots count from 1, so the first door gets stageAt(page, 1).
        door->initProcess(stageAt(page, ++slot));
        addSlotButton(*door, door->getStageNo(), doorTouchFlg);
    }
    offScreenProcess();
}

void PageMC::play_loop() {
    SlidingPage::play_loop();
    for (const Slot& slot : slots) slot.door->play_loop();
    releaseAnimFlg = std::ranges::any_of(slots, [](const Slot& slot) {
        return slot.door->getAnimStat() != DoorMC::Release::RELEASE_END || slot.effect->isPlaying();
    });
}

bool PageMC::checkRelease() {
    bool released = false;
    for (const auto& [door, effect] : slots) {
        const int stageNo = door->getStageNo();
        if (!door->getActiveFlg() || main->pro->getStatStep(stageNo, 1) != Tables::STEP_KAIHO_TAIKI) continue;
        // The step moves on as the show starts, so a second call does not release the same flat
        // again.
        main->pro->changeStatStep(stageNo, 1, Tables::STEP_TAIKI);
        door->startRoomReleaseProcess();
        effect->visible = true;
        effect->gotoAndPlay("ANIM_START");
        Tutility::_playAllClips(*effect);
        released = true;
    }
    // One sound for the page, however many doors open.
    if (released) main->soundMaster->playSE("SE_OPEN_KEY");
    return released;
}

}  // namespace tovaris::mc::select
