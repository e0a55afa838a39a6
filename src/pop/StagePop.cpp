/*
 * Presents a room with its number, its owner and its chapter buttons, and starts the chapter that
 * is pressed. Three parts fade on their own timelines: popOpen fills them for the stage and plays
 * FADE_IN, popClose plays FADE_OUT, and getIsPlaying waits for them all. The stage stored by
 * popOpen feeds the helpers and, on a press, goes to Pro with the chapter before the scene
 * changes.
 */
#include "pop/StagePop.h"

#include <fmt/format.h>

#include <algorithm>

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "platform/display/TextField.h"
#include "system/scene/SceneController.h"

namespace tovaris {

namespace {

constexpr const char* ROOM_OWNER_NOMAL = "NORMAL";
constexpr const char* ROOM_OWNER_AFTER = "AFTER";

// Stops the part at rest, at the end of the fade-in and at the end of the fade-out. With FADE_OUT
// at frame 20 of 30, the stops are 1, 19 and 30; without the middle one, the fade-in would run on
// into the fade-out.
void stopAtSectionEnds(MovieClip& part) {
    for (const int frame : {1, part.frameOf("FADE_OUT") - 1, part.totalFrames()}) {
        part.addFrameScript(frame, [&part] { part.stop(); });
    }
}

}  // namespace

StagePop::StagePop()
    : BasePop("select/StagePop"),
      roomNoAnimMC(clip("_roomNoAnimMC")),
      roomOwnerNameAnimMC(clip("_roomOwnerNameAnimMC")),
      buttonContainerMC(clip("_buttonContainerMC")),
      fadingParts{roomNoAnimMC, roomOwnerNameAnimMC, buttonContainerMC},
      roomNo(*roomNoAnimMC->clip("_roomNoMC")),
      ownerBmp(clip("_roomOwnerMC")->addNew<Bitmap>()) {
    addPopScripts();
    for (const auto& fading : fadingParts) stopAtSectionEnds(*fading);
    Tutility::toEnabled(*roomNoAnimMC, false);
    Tutility::toEnabled(*roomOwnerNameAnimMC, false);
    for (int chapter = 1; chapter <= Tables::STAT_MAX; ++chapter) {
        const auto hitArea = chapterClip(chapter)->clip("_hitAreaMC");
        // The chapter number doubles as the button code, which is why onButton can store the code
        // as it is.
        addButton(hitArea, chapter);
        // The looks only show the chapter's state; the press belongs to the hit area.
        for (const char* look : {"_releasedMC", "_unopenedMC", "_clearMarkMC"}) {
            Tutility::toEnabled(*hitArea->clip(look), false);
        }
    }
}

Ref<MovieClip> StagePop::chapterClip(int chapter) const {
    return buttonContainerMC->clip(fmt::format("_chapter{}MC", chapter));
}

void StagePop::popOpen(int stage) {
    openCommon();
    // Must come before the helpers below, which read the stage from here.
    stageNo = stage;
    roomNo.show(main->bitmapDataMaster->getRoomNoBmp(stageNo));
    showOwner();
    for (int chapter = 1; chapter <= Tables::STAT_MAX; ++chapter) showChapterButton(chapter);
    for (const auto& fading : fadingParts) fading->gotoAndPlay("FADE_IN");
}

void StagePop::showOwner() {
    // One flag picks both the picture and the name, so the two cannot disagree.
    const bool after = main->pro->getStatStep(stageNo, Tables::STAT_AFTER) >= Tables::STEP_CLEAR;
    ownerBmp->bitmapData =
        main->bitmapDataMaster->getSelectRoomOwnerBmp(stageNo, after ? ROOM_OWNER_AFTER : ROOM_OWNER_NOMAL);
    // Puts the bottom centre of the picture on the holder's origin: one of 200 by 300 goes to
    // (-100, -300). The size comes from the bitmap, so this has to follow its assignment.
    ownerBmp->moveTo({-ownerBmp->width() / 2, -ownerBmp->height()});
    roomOwnerNameAnimMC->clip("_roomOwnerNameMC")
        ->textField("_roomOwnerNameTxt")
        ->setText(main->_tables->getStageRoomOwnerName(stageNo, after));
}

void StagePop::showChapterButton(int chapter) {
    const int step = main->pro->getStatStep(stageNo, chapter);
    const bool open = step != Tables::STEP_MIKAIHO;
    const auto button = chapterClip(chapter);
    const auto looks = button->clip("_hitAreaMC");
    looks->clip("_releasedMC")->visible = open;
    looks->clip("_unopenedMC")->visible = !open;
    // The mark appears from STEP_CLEAR_TAIKI on, whereas showOwner asks for STEP_CLEAR.
    looks->clip("_clearMarkMC")->visible = step >= Tables::STEP_CLEAR_TAIKI;
    Tutility::toEnabled(*button, open);
}

void StagePop::popClose() {
    closeCommon();
    for (const auto& fading : fadingParts) fading->gotoAndPlay("FADE_OUT");
}

bool StagePop::getIsPlaying() const {
    // The dialog's own timeline may stop before those of its parts, so both are asked.
    return isPlaying() || std::ranges::any_of(fadingParts, &MovieClip::isPlaying);
}

void StagePop::onButton(int code) {
    main->pro->setStageSelectNo(stageNo);
    main->pro->setStatSelectNo(code);
    main->sceneController->toScene<GameScene>();
    // Switches the whole dialog off, so that a second press cannot choose another chapter while
    // the scene changes.
    Tutility::toEnabled(*this, false);
}

}  // namespace tovaris
