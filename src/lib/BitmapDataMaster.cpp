/*
 * Turns a stage, chapter or page number, or text from the caller, into a library name and fetches
 * the image of that name. The getters differ only in the name they build, and all share one cache
 * keyed by the full name. Where a name needs a stage tag, the tag is read from the stage table
 * through Main, so Main's tables must exist by then.
 */
#include "lib/BitmapDataMaster.h"

#include <fmt/format.h>

#include "Main.h"
#include "Tables.h"
#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"

namespace tovaris {

Ref<BitmapData> BitmapDataMaster::image(const std::string& name) {
    // A new name gets a null entry here, which the reference lets the fetch below fill in place. A
    // name that the library lacks keeps its null entry and is looked up again at each call.
    Ref<BitmapData>& cached = cache[name];
    // An image that a teardown has freed is fetched anew, or it would stay blank for the rest of the run.
    if (!cached || cached->width() == 0) cached = runtime().art().image(name);
    return cached;
}

std::string BitmapDataMaster::tagOf(int stageNo) const {
    return main->_tables->getStageTag(stageNo);
}

Ref<BitmapData> BitmapDataMaster::getRoomNoBmp(int stageNo) {
    return image(fmt::format("STAGE_NO_BMP_{}", stageNo));
}

Ref<BitmapData> BitmapDataMaster::getKaiwaNameBmp(int charName) {
    return image(fmt::format("CHAR_NAME_BMP_{}", charName));
}

Ref<BitmapData> BitmapDataMaster::getResidentsBmp(std::string_view stageTag, std::string_view tatieNoStr) {
    return image(fmt::format("CHAR_TATIE_BMP_{}_{}", stageTag, tatieNoStr));
}

Ref<BitmapData> BitmapDataMaster::getResidents2Bmp(std::string_view stageTag, std::string_view tatieNoStr) {
    return image(fmt::format("CHAR2_TATIE_BMP_{}_{}", stageTag, tatieNoStr));
}

Ref<BitmapData> BitmapDataMaster::getResultSamuneBmp(int stageNo, int statNo) {
    // Checked before the name is built, so a chapter past the questions leaves no null entry in
    // the cache.
    if (statNo > Tables::STAT_MAX) return nullptr;
    return image(fmt::format("RESULT_SAMUNE_BMP_{}_{}", tagOf(stageNo), statNo));
}

Ref<BitmapData> BitmapDataMaster::getPageNoBmp(int pageNo) {
    return image(fmt::format("PAGE_NO_BMP_{}", pageNo));
}

Ref<BitmapData> BitmapDataMaster::getSelectRoomOwnerBmp(int stageNo, std::string_view typeStr) {
    return image(fmt::format("SELECT_ROOM_OWNER_BMP_{}_{}", tagOf(stageNo), typeStr));
}

Ref<BitmapData> BitmapDataMaster::getSelectDoorUnopenedBmp(int stageNo) {
    return image("SELECT_DOOR_UNOPENED_" + tagOf(stageNo));
}

Ref<BitmapData> BitmapDataMaster::getSelectDoorReleasedBmp(int stageNo) {
    return image("SELECT_DOOR_RELEASED_" + tagOf(stageNo));
}

Ref<BitmapData> BitmapDataMaster::getResultCommentaryBmp(std::string_view weirdoTag) {
    return image(fmt::format("RESULT_COMMENTARY_BMP_{}", weirdoTag));
}

Ref<BitmapData> BitmapDataMaster::getShareHaikeiBmp(int stageNo) {
    return image("SHARE_HAIKEI_BMP_" + tagOf(stageNo));
}

}  // namespace tovaris
