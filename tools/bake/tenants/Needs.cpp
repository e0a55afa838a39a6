/*
 * Lists in plain text what the drawings of a tenant have to contain, chapter by chapter, as the
 * room table demands it. describeNeeds() joins the chapters, and the describe() overloads word a
 * room, its clips and its figure.
 */
#include "bake/tenants/Needs.h"

#include <fmt/format.h>

#include <stdexcept>

#include "stage/RoomTable.h"

namespace tovaris::bake {
namespace {

std::string_view describe(ResidentMark resident) {
    // There is no default label, so a compiler can warn when a new mark lacks its sentence.
    switch (resident) {
        case ResidentMark::Hidden: return "the figure is hidden until a resident speaks";
        case ResidentMark::Shown: return "the figure is shown from the start";
        case ResidentMark::Lowered: return "the figure is shown from the start, 80 units lower";
        case ResidentMark::None: break;
    }
    return "there is no figure";
}

std::string describe(const ObjectClip& clip) {
    std::string text = fmt::format("clip {}", clip.name);
    if (clip.treatment == ClipTreatment::Play) text += ", moving";
    if (clip.hidden) text += ", hidden at first";
    if (!clip.decoration) return text;
    // A loopFrame of 0 means no jump back, so just a minimum of frames is asked for. With 24 and
    // the label `turn` the line ends in "24 frames, from the last of which it jumps back to its
    // label turn".
    if (clip.decoration->loopFrame == 0) return text + "; at least 2 frames";
    return text + fmt::format("; {} frames, from the last of which it jumps back to its label {}",
                              clip.decoration->loopFrame, clip.decoration->loopLabel);
}

std::string describe(const RoomSpec& room) {
    std::string text = fmt::format("Chapter {}: {}\n", room.chapter, describe(room.resident));
    const auto add = [&](std::string_view line) { text += fmt::format("  {}\n", line); };
    for (const auto& clip : room.clips) add(describe(clip));
    if (!room.secondBackground.empty())
        add(fmt::format("second background {}, hidden at first", room.secondBackground));
    // With a zoom, the answer area belongs in the close-up and the room itself needs the spot that
    // leads there; chapter 3 then asks for zoom-3.svg. A question without a zoom has its answer
    // area in the room.
    if (room.zoom != ZoomMark::None) {
        add(fmt::format("spot _kakudaiHitAreaMC; zoom-{}.svg holds _questionHitAreaMC", room.chapter));
    } else if (room.isQuestion()) {
        add("answer area _questionHitAreaMC");
    }
    if (room.zoom == ZoomMark::ZoomAndHint)
        add(fmt::format("spot _kakudaiHintHitAreaMC; hint-{}.svg", room.chapter));
    if (room.prebuiltChange)
        add(room.prebuiltChange == TalkTag::Kind::MosaicChange ? "tag mosaic_change_N" : "tag fade_change_N");
    // The change is named together with its tag if there is one, and by itself if a hook works
    // without a tag.
    if (!room.hookTag.empty()) {
        add(fmt::format("tag {}: {}", room.hookTag, room.hookChange));
    } else if (room.hook != RoomHook::None) {
        add(room.hookChange);
    }
    return text;
}

}  // namespace

std::string describeNeeds(std::string_view tag) {
    // Chapter 1 stands for the whole tenant: the loop below does not test its results, so the
    // table has to hold all the chapters of a tag that has the first.
    if (!findRoom(tag, 1)) throw std::runtime_error(fmt::format("there is no tenant {}", tag));
    std::string text;
    for (int chapter = 1; chapter <= RoomSpec::CHAPTERS; ++chapter) text += describe(*findRoom(tag, chapter));
    return text;
}

}  // namespace tovaris::bake
