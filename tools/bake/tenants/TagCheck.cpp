/*
 * Checks the tags of a tenant's talk against what the rooms can do with them. Each section gets
 * its own checker, which walks the tags in spoken order, remembers those it has passed, and at the
 * end asks whether the tag that the room waits for has come. Sections with a result heading are
 * only checked for having no lines. Objections are added to the Faults instead of being thrown, so
 * one run can report many.
 */
#include "bake/tenants/TagCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "stage/RoomTable.h"

namespace tovaris::bake {
namespace {

using Kind = TalkTag::Kind;

// Walks the lines of one section in the order in which they are spoken.
class SectionChecker {
public:
    // Keeps references to its arguments, so a checker must not outlive them. If no room is found
    // for the section's chapter, a default RoomSpec stands in.
    SectionChecker(const Tenant& tenant, const Section& section, const PortraitTest& hasPortrait,
                   Faults& faults)
        : tenant_(tenant),
          section_(section),
          hasPortrait_(hasPortrait),
          faults_(faults),
          room_(findRoom(tenant.tag, section.kind.chapter).value_or(RoomSpec{})) {}

    void check() {
        // Stops here, so that an empty section is not also told which tags it needs.
        if (section_.lines.empty()) return refuseSection("has no lines");
        for (const auto& line : section_.lines) {
            for (const auto& tag : parseTalkTags(line.tags)) {
                const auto objection = objectionTo(tag, &line == &section_.lines.front());
                if (!objection.empty())
                    faults_.add(line.place, fmt::format("the tag \"{}\" {}", tag.text, objection));
                // Added after the check, so that the checks see only earlier tags. A refused tag
                // is remembered too, and the section is then not told that it is missing.
                seen_.push_back(tag);
            }
        }
        // The hook tag must match as a whole text, while a prebuilt change is looked for by kind,
        // whatever its number.
        if (!room_.hookTag.empty() && std::ranges::count(seen_, room_.hookTag, &TalkTag::text) == 0)
            refuseSection(fmt::format("needs the tag {}", room_.hookTag));
        if (room_.prebuiltChange && !hasSeen(*room_.prebuiltChange))
            refuseSection(room_.prebuiltChange == Kind::MosaicChange ? "needs a tag mosaic_change_N"
                                                                     : "needs a tag fade_change_N");
    }

private:
    void refuseSection(std::string_view reason) {
        faults_.add(section_.keyRow.place, fmt::format("the section {} {}", section_.kind.key, reason));
    }

    bool hasSeen(Kind kind) const { return std::ranges::count(seen_, kind, &TalkTag::kind) > 0; }

    // Empty if the tag is sound.
    std::string_view objectionTo(const TalkTag& tag, bool onFirstLine) const {
        // Has to come first, because the cases below read the tag's number or value.
        if (!tag.isWellFormed()) return "is unknown";
        switch (tag.kind) {
            case Kind::Name: return hasPlate(tag.number()) ? "" : "names a plate that tenant.toml lacks";
            case Kind::Delay:
            case Kind::WriteSpeed:
            case Kind::FontSize: return tag.number() >= 1 ? "" : "needs a number of at least 1";
            case Kind::Darkening: return objectionToDarkening(onFirstLine);
            case Kind::MosaicChange:
            case Kind::FadeChange: return objectionToChange(tag);
            case Kind::ObjectStop:
            case Kind::SpecialAction: return tag.text == room_.hookTag ? "" : "does nothing in this room";
            case Kind::Portrait: return objectionToPortrait(tag);
            default: return "";
        }
    }

    bool hasPlate(int number) const {
        // Plate 0 and the caretaker's plate are accepted for each tenant without an entry in
        // tenant.toml.
        return number == 0 || number == CARETAKER_PLATE || tenant_.plates.contains(number);
    }

    std::string_view objectionToDarkening(bool onFirstLine) const {
        // Refuses chapters 1 to 3 and also 0, which is failure_result, and so leaves only 4 and 5.
        if (section_.kind.chapter <= RoomSpec::QUESTION_CHAPTERS)
            return "may stand only in stage_end and after_end";
        return onFirstLine ? "cannot stand on a section's first line" : "";
    }

    // The number of a change is itself a portrait. So char_2 followed by mosaic_change_3 passes if
    // portrait 3 exists and the room has the mosaic built, but with char_ascension between them it
    // is refused.
    std::string_view objectionToChange(const TalkTag& tag) const {
        if (room_.prebuiltChange != tag.kind) return "has no frames built for it in this room";
        // The tag under test is not in seen_ yet, so a match means an earlier one.
        if (hasSeen(tag.kind)) return "may stand only once";
        // The room looks for the last tag that holds "char_", which char_ascension does too.
        const auto last = std::find_if(seen_.rbegin(), seen_.rend(), [](const TalkTag& earlier) {
            return earlier.kind == Kind::Portrait || earlier.kind == Kind::Ascension;
        });
        if (last == seen_.rend() || last->kind != Kind::Portrait)
            return "needs a char_N before it in its section";
        return objectionToPortrait(tag);
    }

    std::string_view objectionToPortrait(const TalkTag& tag) const {
        return hasPortrait_(tag.value) ? "" : "names a portrait that figure.svg lacks";
    }

    const Tenant& tenant_;
    const Section& section_;
    const PortraitTest& hasPortrait_;
    Faults& faults_;
    RoomSpec room_;
    std::vector<TalkTag> seen_;
};

}  // namespace

void checkTags(const Tenant& tenant, const PortraitTest& hasPortrait, Faults& faults) {
    for (const auto& section : tenant.talk) {
        if (section.kind.heading != SectionKind::Heading::Result) {
            SectionChecker(tenant, section, hasPortrait, faults).check();
        } else if (!section.lines.empty()) {
            // Only the first such line is reported, however many follow.
            faults.add(section.lines.front().place,
                       fmt::format("a line below {} is never shown", section.kind.key));
        }
    }
}

}  // namespace tovaris::bake
