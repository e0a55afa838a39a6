/*
 * Builds a room's picture from its RoomSpec: finds the children by name, sets which of them are
 * visible at first, and starts or stops the object clips. The constructor does all of this, and
 * later changes come through the hooks of the base. The resident is bound first, because the
 * pre-built change at the end is prepared on it and is skipped without one.
 */
#include "stage/Room.h"

#include "lib/Tutility.h"

namespace tovaris {
namespace {

constexpr double LOWERED_BY = 80;

void addFrameScripts(MovieClip& clip, const Decoration& decoration) {
    clip.addFrameScript(1, [&clip] { clip.visible = false; });
    clip.addFrameScript(2, [&clip] { clip.visible = true; });
    // At 0 there is no jump: the clip wraps to frame 1 and is hidden again until frame 2.
    if (decoration.loopFrame == 0) return;
    clip.addFrameScript(decoration.loopFrame,
                        [&clip, label = decoration.loopLabel] { clip.gotoAndPlay(label); });
}

}  // namespace

Room::Room(const RoomSpec& spec) : STAGE_BASE(spec.symbol()) {
    bindResident(spec.resident);
    for (const auto& object : spec.clips) bindObjectClip(object);
    if (spec.isQuestion()) questionHitAreaMC = bindScenery("_questionHitAreaMC", false);
    haikeiMC = bindScenery("_haikeiMC", true);
    if (!spec.secondBackground.empty()) secondHaikeiMC = bindScenery(spec.secondBackground, false);
    if (spec.zoom != ZoomMark::None) setKakudaiPop(clip("_kakudaiPop"), clip("_kakudaiHitAreaMC"));
    if (spec.zoom == ZoomMark::ZoomAndHint)
        setKakudaiHintPop(clip("_kakudaiHintPop"), clip("_kakudaiHintHitAreaMC"));
    if (spec.prebuiltChange) createMosaicFade("after_end", *spec.prebuiltChange);
}

void Room::bindResident(ResidentMark mark) {
    if (mark == ResidentMark::None) return;
    const auto holder = clip("_residentsMC");
    // Moved before registration, because the resident takes the holder's position at that moment
    // as its standing place.
    if (mark == ResidentMark::Lowered) holder->y += LOWERED_BY;
    registrationResidents1(holder, mark != ResidentMark::Hidden);
}

void Room::bindObjectClip(const ObjectClip& object) {
    const auto objectMC = bindScenery(object.name, !object.hidden);
    // Independent of the treatment: `_trumpDanceMC` gets its scripts and is then stopped until a
    // hook plays it.
    if (object.decoration) addFrameScripts(*objectMC, *object.decoration);
    if (object.treatment == ClipTreatment::Play) Tutility::_playAllClips(*objectMC);
    if (object.treatment == ClipTreatment::Stop) Tutility::_stopAllClips(*objectMC);
}

Ref<MovieClip> Room::bindScenery(std::string_view childName, bool shown) {
    auto child = clip(childName);
    child->visible = shown;
    Tutility::toEnabled(*child, false);
    return child;
}

}  // namespace tovaris
