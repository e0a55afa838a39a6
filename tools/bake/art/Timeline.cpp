/*
 * Parses the small languages of the timeline attributes into a symbol's frames and labels and a
 * child's motion and visibility. Frames count from 1, and each frame number goes through
 * frameNumber(), which checks it against the timeline it belongs to. A symbol's own timeline must
 * therefore be read before the motion of its children. Text that does not fit throws a Fault with
 * the element's place.
 */
#include "bake/art/Timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/Text.h"

namespace tovaris::bake {
namespace {

const std::map<std::string_view, Easing> EASINGS = {
    {"linear", Easing::linear}, {"in", Easing::in},     {"out", Easing::out},
    {"inout", Easing::inout},   {"back", Easing::back}, {"hold", Easing::hold},
};

// One word may drive several properties: "scale=2" writes the same key to the scaleX and scaleY
// tracks.
const std::map<std::string_view, std::vector<Property>> PROPERTIES = {
    {"x", {Property::x}},
    {"y", {Property::y}},
    {"rotation", {Property::rotation}},
    {"scale", {Property::scaleX, Property::scaleY}},
    {"scaleX", {Property::scaleX}},
    {"scaleY", {Property::scaleY}},
    {"alpha", {Property::alpha}},
};

int frameNumber(Element element, std::string_view text, int frames, std::string_view whose) {
    // Text that is no number becomes 0 and is refused with the numbers below 1; "2.5" fails the
    // comparison with its floor.
    const double frame = toNumber(text).value_or(0);
    if (frame < 1 || frame != std::floor(frame))
        throw Fault(placeOf(element), fmt::format("\"{}\" is not a frame number", text));
    if (frame > frames)
        throw Fault(placeOf(element), fmt::format("frame {} is beyond {} timeline, whose data-frames is {}",
                                                  text, whose, frames));
    return static_cast<int>(frame);
}

template <class Meaning>
const Meaning& lookUp(Element element, const std::map<std::string_view, Meaning>& table,
                      std::string_view word, std::string_view sort) {
    const auto found = table.find(word);
    if (found == table.end()) throw Fault(placeOf(element), fmt::format("unknown {} \"{}\"", sort, word));
    return found->second;
}

// Tracks appear in the order in which their properties are first used. Within a track, frames must
// strictly increase, but tracks are independent: x at 5 may be followed by y at 3. "scale=1
// scaleX=2" in one key fails, because scaleX then gets the same frame twice.
void addKey(Element element, std::vector<MotionTrack>& tracks, Property property, const MotionKey& key) {
    auto track = std::ranges::find(tracks, property, &MotionTrack::property);
    if (track == tracks.end()) track = tracks.insert(track, {property, {}});
    if (!track->keys.empty() && track->keys.back().frame >= key.frame)
        throw Fault(placeOf(element), fmt::format("the motion key of frame {} is out of order", key.frame));
    track->keys.push_back(key);
}

// "9 out: y=0 alpha=1"
void readKey(Element element, std::string_view text, int frames, std::vector<MotionTrack>& tracks) {
    const Fault malformed(placeOf(element),
                          fmt::format("the motion key \"{}\" is not like \"9 out: y=0 alpha=1\"", text));
    const auto halves = split(text, ':');
    const auto head = words(halves.front());
    // The head is a frame and perhaps an easing. In "9 out: y=0 alpha=1", y gets the key 9, 0, out
    // and alpha gets 9, 1, out.
    if (halves.size() != 2 || head.empty() || head.size() > 2) throw malformed;
    const int frame = frameNumber(element, head[0], frames, "the parent's");
    const Easing easing = head.size() == 2 ? lookUp(element, EASINGS, head[1], "easing") : Easing::linear;
    for (const auto assignment : words(halves.back())) {
        const auto sides = split(assignment, '=');
        const auto value = toNumber(sides.back());
        if (sides.size() != 2 || !value) throw malformed;
        for (const auto property : lookUp(element, PROPERTIES, sides[0], "motion property"))
            addKey(element, tracks, property, {frame, *value, easing});
    }
}

}  // namespace

void readTimeline(Element element, Symbol& symbol) {
    constexpr int LONGEST = 100'000;
    // Must precede the labels, which are checked against symbol.frames. Without data-frames, the
    // symbol keeps the frame count it came with.
    if (has(element, "data-frames"))
        symbol.frames = frameNumber(element, textOf(element, "data-frames"), LONGEST, "the longest");
    for (const auto label : words(textOf(element, "data-labels"))) {
        const auto sides = split(label, ':');
        if (sides.size() != 2)
            throw Fault(placeOf(element), fmt::format("the label \"{}\" is not like \"POP_OPEN:2\"", label));
        symbol.labels.emplace(sides[0], frameNumber(element, sides[1], symbol.frames, "this"));
    }
}

void readMotion(Element element, int frames, PlacedChild& child) {
    // Blank pieces are skipped, so a closing ';' does no harm. If a later key throws, the keys
    // already read stay in child.motion.
    for (const auto key : split(textOf(element, "data-motion"), ';'))
        if (!trimmed(key).empty()) readKey(element, trimmed(key), frames, child.motion);
    child.shown = rangesOf(element, "data-show");
    // Checking the last frame is enough, as rangesOf() has already ensured 1 <= first <= last.
    for (const auto range : child.shown)
        frameNumber(element, std::to_string(range.last), frames, "the parent's");
}

}  // namespace tovaris::bake
