/*
 * Expands compact rows of text marks into one RoomSpec per room. findRoom takes the tenant's row,
 * picks the chapter's character out of each mark string, turns it into an enum value, and then
 * adds the decorations and the extras that match the room. Clip, resident and zoom strings all go
 * through markOf, so a string may be shorter than the number of chapters. The tables are constant
 * and their text is static, so the views in a spec stay valid after the call.
 */
#include "stage/RoomTable.h"

#include <algorithm>

namespace tovaris {
namespace {

constexpr bool HIDDEN = true;

struct ClipRow {
    std::string_view name{};
    // The character at index chapter - 1 counts: with `PPPs.` the clip plays in chapters 1 to 3,
    // is left alone in 4 and is not bound in 5.
    std::string_view marks{};  // a chapter each: P played, T stopped, s left as drawn, . not bound
    bool hidden = false;
};

struct TenantRow {
    std::string_view tag;
    std::string_view resident;  // a chapter each: h hidden, s shown, S shown and lowered, - none
    // Three marks are enough, because chapters 4 and 5 run past the end and read as none.
    std::string_view zoom;      // a question each: z zoom view, Z zoom view and hint view, . none
    // A row with fewer clips leaves the rest empty; their empty marks read as not bound, so
    // findRoom drops them. A sixth clip needs a larger array.
    ClipRow clips[5];
};

// clang-format off
constexpr TenantRow TENANTS[] = {
    {"ALIEN", "hssss", "..z", {{"_monitorMC", "sssss"}, {"_monitorWakuMC", "PPPPP"},
                               {"_monitorLogoMC", "PPPPP"}, {"_hakeiMC", "PPPPP"}, {"_denpaMC", ".PPPP"}}},
    {"BABY", "hssss", "...", {{"_mobileMC", "PPPPP"}}},
    {"BATHE", "hsssh", ".z.", {{"_steamMC", "PPPPP"}, {"_showerMC", "sssss"}}},
    {"BREEDING", "hssss", ".zz", {{"_bubbleMC", "PPPPP"}}},
    {"CARETAKER", "hssss", "..z", {}},
    {"CONCENTRATION", "hssss", ".z.", {{"_windChimesMC", "PPPPP"}}},
    {"DEATH", "hssss", "...", {{"_windowMC", "sssss"}, {"_ropeMC", "PPPPP"}, {"_stepladderMC", "sssss"}}},
    {"DENPABBA", "hssss", "...", {{"_kankisenMC", "PPPPP"}, {"_windowMC", "sssss"}}},
    {"DISTANCE", "hshhs", "...", {{"_tvMC", "PPPPP"}, {"_plasticBagMC", "sss.."}}},
    {"DOCTOR", "hssss", "..z", {{"_cursorMC", "PPPPP"}, {"_windowMC", "..sss"}}},
    {"FABOT", "hssss", "...", {{"_meterMC", "PPPPP"}, {"_letterMC", "PPPPP"}, {"_magicHandMC", "sss.."},
                               {"_coolerMC", "sssss"}, {"_drinkMC", "s...."}}},
    {"FLOWER", "hssss", "...", {{"_bugMC", "PPPP."}, {"_tvMC", "PPPPP"}}},
    {"GAME", "hhhhs", "Z.z", {{"_tvMC", "sPPPP"}}},
    {"GHOST", "hssss", ".z.", {{"_spiderMC", "PPPPP"}, {"_exorcismTagMC", "sss.."}}},
    {"HAIR", "hssss", "..z", {{"_mannequinMC", "PPPPP"}, {"_hairClippersMC", ".s...", HIDDEN}}},
    {"HEELS", "hsss-", ".z.", {{"_noteMC", "....P"}}},
    {"HIDE", "hssss", ".zz", {{"_clockMC", "PPPPP"}, {"_garbageMC", "sssss"}, {"_flyerMC", "..s.."}}},
    {"HOST", "hssss", ".zz", {{"_mirrorBallMC", "PPPPP"}, {"_lightMC", "PPPPP"}}},
    {"IMITATION", "hssss", "...", {{"_parrotMC", "PPPPP"}, {"_maskMC", "s...."}}},
    {"INJURY", "hssss", ".z.", {{"_steam1MC", "PPPPP"}, {"_steam2MC", "PPPPP"}}},
    {"IRREVERENT", "hssss", "zzz", {{"_chandelierMC", "PPPPP"}}},
    {"KEEP", "hhsss", "...", {}},
    {"KIYO", "hssss", "..z", {{"_clockMC", "PPPPP"}, {"_trumpTowerMC", "sssss"},
                              {"_trumpDanceMC", "....T", HIDDEN}}},
    {"MANEUVER", "hsSSs", "..z", {{"_railroadCrossingMC", "PPPPP"}, {"_trainBackMC", "PPPPP"},
                                  {"_trainForegroundMC", "PPPPP"}}},
    {"MARRIAGE", "hsssh", "..z", {}},
    {"MINIMALIST", "hssss", ".z.", {{"_pcMC", "PPPs."}, {"_photoMC", "ss..."}}},
    {"MUSCLE", "hhsss", "z.z", {{"_timerMC", "P...."}, {"_timerStopedMC", ".ssss"}}},
    {"OKAMA", "hssss", "..z", {{"_tvMC", "PPPPP"}}},
    {"OLD", "hssss", "z.z", {{"_lampMC", "PPPPP"}}},
    {"PERSONALITY", "hssss", ".z.", {{"_lightMC", "PPPPP"}, {"_recordingFrameMC", "....s", HIDDEN}}},
    {"QUIET", "hssss", "..z", {{"_serihuMC", "PPPPP"}}},
    {"REGRET", "hssss", ".z.", {{"_lightMC", "PPPPP"}, {"_deskMC", "sssss"}, {"_rogueCosplayMC", "sss.."}}},
    {"RELUCTANTLY", "hssss", ".z.", {{"_candleMC", "PPPPP"}}},
    {"ROUGH", "hssss", "..z", {{"_tvMC", "PPPPP"}}},
    {"SMPLAY", "hhhhh", "...", {{"_chainMC", "sssss"}, {"_bubbleMC", "PPPPP"}, {"_closetMC", "PPsss"}}},
    {"SURPRISE", "hssss", ".z.", {{"_balloonMC", "PPPP."}, {"_carpetMC", "ssss."}, {"_spiderMC", "....P"}}},
    {"SYMMETRY", "hssss", "z.z", {{"_tvMC", "PPPPP"}, {"_garbageMC", "ss..."}}},
    {"TAKE", "hssss", ".z.", {{"_hurikoMC", "PPPPP"}, {"_hebiMC", "PPPPP"}, {"_magmaMC", "PPPPP"}}},
    {"TSUN", "hssss", ".zz", {{"_clockMC", "PPPPP"}}},
    {"TUBER", "hssss", "..z", {{"_decorationMC", "PPPPP"}, {"_cardBoardMC", "sssss"}, {"_pastaMC", "sssss"}}},
};
// clang-format on

struct DecorationRow {
    std::string_view tag;
    // Together with the tag this is the key. It has no chapter, so the scripts apply wherever the
    // tenant's row binds the clip.
    std::string_view name;
    Decoration decoration;
};

// An empty decoration is not the same as no row: `_steam2MC` still hides on frame 1 and appears on
// frame 2, but has no label to jump to.
constexpr DecorationRow DECORATIONS[] = {
    {"INJURY", "_steam2MC", {}},
    {"KIYO", "_trumpDanceMC", {108, "mau"}},
    {"MANEUVER", "_trainBackMC", {171, "LOOP_POINT"}},
    {"MANEUVER", "_trainForegroundMC", {151, "LOOP_POINT"}},
};

/// What single rooms have beyond their tenant's row: the rooms with a class of their own, and a few more.
struct ExtraRow {
    std::string_view tag;
    int chapter;
    // Only describes the override. createRoom picks the class by the room's symbol, so a hook
    // entered here has no effect until its class is registered in RoomFactory.cpp.
    RoomHook hook = RoomHook::None;
    std::string_view hookTag{};
    std::string_view hookChange{};
    std::string_view secondBackground{};
    std::optional<TalkTag::Kind> prebuiltChange{};
};

// clang-format off
constexpr ExtraRow EXTRAS[] = {
    // tag, chapter, hook, the talk tag that sets it off, what it changes, second background, pre-built change
    {"ALIEN", 5, RoomHook::None, "", "", "", TalkTag::Kind::MosaicChange},
    {"HAIR", 2, RoomHook::kaiwaEnd, "", "the clippers appear when the talk ends"},
    {"KIYO", 5, RoomHook::startSpecialAction, "special_action_1", "the tower vanishes and the dance starts"},
    {"PERSONALITY", 5, RoomHook::darkeningProcess, "gamen_darkening", "the figure is hidden and the recording frame shown"},
    {"QUIET", 5, RoomHook::darkeningProcess, "gamen_darkening", "the second background is shown over the first", "_gapHaikeiMC"},
    {"RELUCTANTLY", 2, RoomHook::stageFailure, "", "the second background replaces the first after three misses", "_haikei1MC"},
    {"RELUCTANTLY", 3, RoomHook::stageFailure, "", "the second background replaces the first after three misses", "_haikei1MC"},
    {"SMPLAY", 3, RoomHook::stopObjectAnim, "object_stop", "the closet stops on its frame 1"},
    {"TAKE", 5, RoomHook::None, "", "", "", TalkTag::Kind::FadeChange},
};
// clang-format on

char markOf(std::string_view marks, int chapter) {
    // Chapters count from 1. Chapter 4 of the zoom string `..z` has index 3, which is not below
    // its size of 3, and so reads as `.`. A chapter of 0 would wrap to a huge index and end the
    // same way.
    const auto index = static_cast<std::size_t>(chapter - 1);
    return index < marks.size() ? marks[index] : '.';
}

// Any character but the three listed means no resident, so a mistyped mark drops the resident
// without an error. `hsss-` gives none in chapter 5.
ResidentMark residentOf(char mark) {
    switch (mark) {
        case 'h': return ResidentMark::Hidden;
        case 's': return ResidentMark::Shown;
        case 'S': return ResidentMark::Lowered;
        default: return ResidentMark::None;
    }
}

ZoomMark zoomOf(char mark) {
    if (mark == 'Z') return ZoomMark::ZoomAndHint;
    return mark == 'z' ? ZoomMark::Zoom : ZoomMark::None;
}

// Expects that `.` was sorted out before, since here it would count as left as drawn, just like
// `s`.
ClipTreatment treatmentOf(char mark) {
    if (mark == 'P') return ClipTreatment::Play;
    return mark == 'T' ? ClipTreatment::Stop : ClipTreatment::AsDrawn;
}

// Gives nothing for a plain clip, and Room then adds no frame scripts. The name alone would not do
// as a key, since tenants share clip names such as `_tvMC`.
std::optional<Decoration> decorationOf(std::string_view tag, std::string_view name) {
    for (const auto& row : DECORATIONS) {
        if (row.tag == tag && row.name == name) return row.decoration;
    }
    return std::nullopt;
}

}  // namespace

// Tag KIYO and chapter 5 give `stage.STAGE_KIYO_5`. The same string finds the room's class and its
// picture, so its form must match the keys in RoomFactory.cpp.
std::string RoomSpec::symbol() const {
    return "stage.STAGE_" + std::string(tag) + "_" + std::to_string(chapter);
}

// Repeats the conditions of Room's constructor, so a child newly bound there must be added here
// too. QUIET in chapter 5 gives `_haikeiMC`, `_residentsMC`, `_serihuMC` and `_gapHaikeiMC`: no
// question area and no zoom view, because the chapter is above 3.
std::vector<std::string_view> RoomSpec::boundChildren() const {
    std::vector<std::string_view> names{"_haikeiMC"};
    if (resident != ResidentMark::None) names.emplace_back("_residentsMC");
    if (isQuestion()) names.emplace_back("_questionHitAreaMC");
    for (const auto& clip : clips) names.push_back(clip.name);
    if (!secondBackground.empty()) names.push_back(secondBackground);
    if (zoom != ZoomMark::None) names.insert(names.end(), {"_kakudaiPop", "_kakudaiHitAreaMC"});
    if (zoom == ZoomMark::ZoomAndHint)
        names.insert(names.end(), {"_kakudaiHintPop", "_kakudaiHintHitAreaMC"});
    return names;
}

std::vector<std::string_view> tenantTags() {
    std::vector<std::string_view> tags;
    for (const auto& tenant : TENANTS) tags.push_back(tenant.tag);
    return tags;
}

std::optional<RoomSpec> findRoom(std::string_view tag, int chapter) {
    const auto* tenant = std::ranges::find(TENANTS, tag, &TenantRow::tag);
    if (tenant == std::end(TENANTS) || chapter < 1 || chapter > RoomSpec::CHAPTERS) return std::nullopt;

    RoomSpec room;
    // Taken from the table and not from the argument, whose characters may be gone before the spec
    // is.
    room.tag = tenant->tag;
    room.chapter = chapter;
    room.resident = residentOf(markOf(tenant->resident, chapter));
    room.zoom = zoomOf(markOf(tenant->zoom, chapter));
    for (const auto& clip : tenant->clips) {
        const char mark = markOf(clip.marks, chapter);
        if (mark == '.') continue;
        room.clips.push_back({clip.name, treatmentOf(mark), clip.hidden, decorationOf(tag, clip.name)});
    }
    // Each room has at most one row here. With two, the later one would overwrite all five fields,
    // even with its empty defaults.
    for (const auto& extra : EXTRAS) {
        if (extra.tag != tag || extra.chapter != chapter) continue;
        room.hook = extra.hook;
        room.hookTag = extra.hookTag;
        room.hookChange = extra.hookChange;
        room.secondBackground = extra.secondBackground;
        room.prebuiltChange = extra.prebuiltChange;
    }
    return room;
}

}  // namespace tovaris
