/*
 * Composes the text and picture for a chapter and hands them to the share sheet. changeContents
 * has to run before the share button is pressed, because onButton only reads what it stored.
 */
#include "pop/SharePop.h"

#include <fmt/format.h>

#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "platform/display/TextField.h"
#include "system/Utils/SysUtil.h"

namespace tovaris {

namespace {

// Page times 100 plus the place on the page, counted from 1. If a page held 10 rooms, stage 12 on
// page 2 would be 202, and stage 10 would keep place 10 instead of wrapping to 0.
int roomNumberOf(int stageNo) {
    return Pro::checkApplicablePageNo(stageNo) * 100 + (stageNo - 1) % Pro::ONE_PAGE_ROOM + 1;
}

std::string markOf(int chapter) {
    if (chapter == Tables::STAT_AFTER) return "CLEAR";
    if (chapter == Tables::STAT_STAGE_END) return "CLEAR?";
    return fmt::format("Q{}", chapter);
}

}  // namespace

SharePop::SharePop(const Placement& placement) : AdHidingPop(placement) {
    addButton(part("_shareBtn"), BUTTON_SHARE);
}

void SharePop::changeContents(int stageNo, int chapter) {
    Tables& tables = *main->_tables;
    // Argument 0, the app name, serves twice: as the heading and as the hashtag.
    shareStr = fmt::format("{0} - ヌボラ探し -\n{1} 号室 {2} - {3}\nアプリ→https://{4}/{5}\n#{0} #謎解き",
                           main->appName, roomNumberOf(stageNo),
                           tables.getStageRoomOwnerName(stageNo, chapter == Tables::STAT_AFTER),
                           markOf(chapter), main->domain, main->push_app_id);
    clip("_dialogMC")->textField("_shareTxt")->setText(shareStr);
    picture.show(main->bitmapDataMaster->getShareHaikeiBmp(stageNo));
}

void SharePop::onButton(int code) {
    // There is no return here, so the base class receives the share code as well.
    if (code == BUTTON_SHARE) SysUtil::openShare(shareStr, picture.image());
    AdHidingPop::onButton(code);
}

void SharePop::_remove() {
    picture.release();
    AdHidingPop::_remove();
}

}  // namespace tovaris
