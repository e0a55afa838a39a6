#include "stage/RoomFactory.h"

#include <map>

#include "lib/Tutility.h"
#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "stage/Room.h"

namespace tovaris {
namespace {

// The rooms that override a hook of the base, each under its own name. The room table names the hook.

/// The clippers are in the picture only once the search begins.
class STAGE_HAIR_2 : public Room {
public:
    using Room::Room;

    void kaiwaEnd() override {
        Room::kaiwaEnd();
        clip("_hairClippersMC")->visible = true;
    }
};

/// The card tower gives way to dancing cards, which show themselves on their second frame.
class STAGE_KIYO_5 : public Room {
public:
    using Room::Room;

    void startSpecialAction(int actionNo) override {
        if (actionNo != ACTION_TRUMP_DANCE) return;
        clip("_trumpTowerMC")->visible = false;
        Tutility::_playAllClips(*clip("_trumpDanceMC"));
    }

private:
    static constexpr int ACTION_TRUMP_DANCE = 1;
};

/// When the lights come back, the room is seen through a camcorder.
class STAGE_PERSONALITY_5 : public Room {
public:
    using Room::Room;

    void darkeningProcess() override {
        changeResidentVisible(false);
        clip("_recordingFrameMC")->visible = true;
    }
};

class STAGE_QUIET_5 : public Room {
public:
    using Room::Room;

    void darkeningProcess() override { secondHaikeiMC->visible = true; }
};

/// The caretaker is thrown out in front of another background.
class STAGE_RELUCTANTLY_2 : public Room {
public:
    using Room::Room;

    void stageFailure() override {
        secondHaikeiMC->visible = true;
        haikeiMC->visible = false;
        Room::stageFailure();
    }
};

/// The same in the next question.
using STAGE_RELUCTANTLY_3 = STAGE_RELUCTANTLY_2;

class STAGE_SMPLAY_3 : public Room {
public:
    using Room::Room;

    void stopObjectAnim() override { clip("_closetMC")->gotoAndStop(1); }
};

template <class RoomClass>
Ref<STAGE_BASE> make(const RoomSpec& spec) {
    return std::make_shared<RoomClass>(spec);
}

using Maker = Ref<STAGE_BASE> (*)(const RoomSpec&);

/// The room classes by lookup name.
const std::map<std::string_view, Maker> ROOM_CLASSES = {
    {"stage.STAGE_HAIR_2", make<STAGE_HAIR_2>},
    {"stage.STAGE_KIYO_5", make<STAGE_KIYO_5>},
    {"stage.STAGE_PERSONALITY_5", make<STAGE_PERSONALITY_5>},
    {"stage.STAGE_QUIET_5", make<STAGE_QUIET_5>},
    {"stage.STAGE_RELUCTANTLY_2", make<STAGE_RELUCTANTLY_2>},
    {"stage.STAGE_RELUCTANTLY_3", make<STAGE_RELUCTANTLY_3>},
    {"stage.STAGE_SMPLAY_3", make<STAGE_SMPLAY_3>},
};

}  // namespace

bool hasRoomClass(std::string_view symbol) {
    return ROOM_CLASSES.contains(symbol);
}

Ref<STAGE_BASE> createRoom(std::string_view tag, int chapter) {
    const auto spec = findRoom(tag, chapter);
    if (!spec) return nullptr;
    const std::string symbol = spec->symbol();
    if (!runtime().art().symbol(symbol)) return nullptr;
    const auto roomClass = ROOM_CLASSES.find(symbol);
    return roomClass == ROOM_CLASSES.end() ? std::make_shared<Room>(*spec) : roomClass->second(*spec);
}

}  // namespace tovaris
