#pragma once

// What each of the 200 rooms (forty tenants, five chapters each) binds of its picture.
// The game builds its rooms from this table and the baker checks the drawings against it, so this file and
// its source depend on nothing but the standard library and TalkTag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/TalkTag.h"

namespace tovaris {

enum class ResidentMark {
    Hidden,   // first seen with the first line that a resident speaks
    Shown,    // there from the start
    Lowered,  // shown, standing lower than drawn
    None,     // the picture has no `_residentsMC`
};

enum class ZoomMark { None, Zoom, ZoomAndHint };

/// What a room does to an object clip, and to every clip nested in it, when it is built.
enum class ClipTreatment { AsDrawn, Play, Stop };

/// The hook of the room base that a room's own class overrides. Such a room has a class of its own, named and
/// registered like the room (`STAGE_HAIR_2` under "stage.STAGE_HAIR_2", see RoomFactory.cpp); every other
/// room is the base with its row of this table.
enum class RoomHook {
    None,
    kaiwaEnd,
    darkeningProcess,
    startSpecialAction,
    stopObjectAnim,
    stageFailure,
};

/// An object clip with frame scripts: hidden on frame 1, shown from frame 2.
struct Decoration {
    int loopFrame = 0;           // on this frame it jumps back to `loopLabel`; 0 if it simply wraps
    std::string_view loopLabel;  // a label of the clip's own timeline
};

struct ObjectClip {
    std::string_view name;  // the child's name in the picture, such as "_tvMC"
    ClipTreatment treatment = ClipTreatment::AsDrawn;
    bool hidden = false;  // until the room's hook shows it
    std::optional<Decoration> decoration;
};

struct RoomSpec {
    static constexpr int CHAPTERS = 5;
    static constexpr int QUESTION_CHAPTERS = 3;

    std::string_view tag;
    int chapter = 1;
    ResidentMark resident = ResidentMark::Hidden;
    ZoomMark zoom = ZoomMark::None;
    std::vector<ObjectClip> clips;
    std::string_view secondBackground;  // the child's name; empty if the room has none
    /// `MosaicChange` or `FadeChange`, if the first such change of the after-story is rendered in advance.
    std::optional<TalkTag::Kind> prebuiltChange;
    RoomHook hook = RoomHook::None;
    std::string_view hookTag;     // the talk tag that sets the hook off; empty if the play itself does
    std::string_view hookChange;  // what the room's class changes in its hook, in words

    bool isQuestion() const { return chapter <= QUESTION_CHAPTERS; }

    /// The room's lookup name, which is also the name of its picture in the art library.
    std::string symbol() const;

    /// Every direct child that the picture must hold. A zoom view also holds `_touchHitAreaMC` and
    /// `_closeBtn`.
    std::vector<std::string_view> boundChildren() const;
};

/// The forty tags, in alphabetical order.
std::vector<std::string_view> tenantTags();

/// Nothing for an unknown tag or a chapter outside 1 to 5.
std::optional<RoomSpec> findRoom(std::string_view tag, int chapter);

}  // namespace tovaris
