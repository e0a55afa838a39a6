#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/display/Ref.h"

namespace tovaris {

class BitmapData;
class Main;

/// The library images that are named by a prefix and a key. Every caller gets the same image object, so none
/// may change or dispose it. A name that the library lacks gives null.
class BitmapDataMaster {
public:
    explicit BitmapDataMaster(Main* app) : main(app) {}

    Ref<BitmapData> getRoomNoBmp(int stageNo);
    Ref<BitmapData> getKaiwaNameBmp(int charName);
    Ref<BitmapData> getResidentsBmp(std::string_view stageTag, std::string_view tatieNoStr);
    Ref<BitmapData> getResidents2Bmp(std::string_view stageTag, std::string_view tatieNoStr);
    /// Only the question chapters have one.
    Ref<BitmapData> getResultSamuneBmp(int stageNo, int statNo);
    Ref<BitmapData> getPageNoBmp(int pageNo);
    /// `typeStr` is "NORMAL" or "AFTER".
    Ref<BitmapData> getSelectRoomOwnerBmp(int stageNo, std::string_view typeStr);
    Ref<BitmapData> getSelectDoorUnopenedBmp(int stageNo);
    Ref<BitmapData> getSelectDoorReleasedBmp(int stageNo);
    /// A stage tag, or "NONE" for the blank card.
    Ref<BitmapData> getResultCommentaryBmp(std::string_view weirdoTag);
    Ref<BitmapData> getShareHaikeiBmp(int stageNo);

private:
    Ref<BitmapData> image(const std::string& name);
    std::string tagOf(int stageNo) const;

    Main* main;
    std::map<std::string, Ref<BitmapData>> cache;
};

}  // namespace tovaris
