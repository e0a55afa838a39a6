#include "stage/RoomFactory.h"

#include "lib/Tutility.h"
#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "stage/Room.h"

namespace tovaris {
namespace {

// The few rooms that do more than their row of the table says.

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

/// Chapters 2 and 3: the caretaker is thrown out in front of another background.
class STAGE_RELUCTANTLY : public Room {
public:
    using Room::Room;

    void stageFailure() override {
        secondHaikeiMC->visible = true;
        haikeiMC->visible = false;
        Room::stageFailure();
    }
};

class STAGE_SMPLAY_3 : public Room {
public:
    using Room::Room;

    void stopObjectAnim() override { clip("_closetMC")->gotoAndStop(1); }
};

}  // namespace

Ref<STAGE_BASE> createRoom(std::string_view tag, int chapter) {
    const auto spec = findRoom(tag, chapter);
    if (!spec || !runtime().art().symbol(spec->symbol())) return nullptr;
    switch (spec->hook) {
        case RoomHook::ShowClippersAfterTalk: return std::make_shared<STAGE_HAIR_2>(*spec);
        case RoomHook::DanceCards: return std::make_shared<STAGE_KIYO_5>(*spec);
        case RoomHook::RecordInTheDark: return std::make_shared<STAGE_PERSONALITY_5>(*spec);
        case RoomHook::SecondBackgroundInTheDark: return std::make_shared<STAGE_QUIET_5>(*spec);
        case RoomHook::SecondBackgroundOnFailure: return std::make_shared<STAGE_RELUCTANTLY>(*spec);
        case RoomHook::StopCloset: return std::make_shared<STAGE_SMPLAY_3>(*spec);
        case RoomHook::None: break;
    }
    return std::make_shared<Room>(*spec);
}

}  // namespace tovaris
