/*
 * Measures a tenant's texts against the space they get and records what does not fit in Faults, so
 * one run can report many faults. checkTexts picks the limits: names, plates and the card are
 * counted in full-width characters, while hints, headings and talk are laid out in the fields of
 * the PlayScreen. Talk lines pass through two checks, since a line that fits its field may still
 * break badly when it is typed out.
 */
#include "bake/tenants/TextCheck.h"

#include <fmt/format.h>

#include "bake/Text.h"
#include "platform/Utf8.h"
#include "platform/text/TextLayout.h"
#include "stage/TalkTag.h"

namespace tovaris::bake {
namespace {

constexpr std::string_view BREAK = "##";

// For the texts that templates letter, in full-width characters.
struct Lettering {
    std::string_view font;
    double width;
    std::size_t lines;
};
constexpr Lettering PLATE{"RocknRoll One", 9, 1};
constexpr Lettering CARD{"Yusei Magic", 16, 5};

// Turns only the first ## into a line break; a second one stays in the text, and checkField
// reports it.
std::string withBreak(std::string text) {
    if (const auto at = text.find(BREAK); at != text.npos) text.replace(at, BREAK.size(), "\n");
    return text;
}

class TextChecker {
public:
    TextChecker(const std::filesystem::path& fonts, Faults& faults) : fonts_(fonts), faults_(faults) {}

    // Widths are taken at font size 1, so a full-width character counts as about 1 and the limits
    // read as character counts; the 0.01 absorbs rounding. With PLATE, nine such characters pass
    // and ten do not.
    void checkLettering(std::string_view text, const Place& place, const Lettering& limits) {
        const auto& font = fonts_.get(limits.font);
        checkGlyphs(text, place, limits.font);
        const auto lines = split(text, '\n');
        if (lines.size() > limits.lines) faults_.add(place, fmt::format("more than {} lines", limits.lines));
        if (text.find(BREAK) != text.npos) faults_.add(place, "## does not break a line here");
        for (const auto line : lines)
            if (font.width(decodeUtf8(line), 1) > limits.width + 0.01)
                faults_.add(place, fmt::format("\"{}\" is wider than {} characters", line, limits.width));
    }

    void checkField(std::string text, const Place& place, const FieldArt& field) {
        if (text == EMPTY_CELL) return faults_.add(place, "the text is missing");
        checkGlyphs(text, place, field.format.font);
        // Without word wrap the mark is left in place, so the next test reports even a single ##.
        if (field.wordWrap) text = withBreak(text);
        if (text.find(BREAK) != text.npos)
            faults_.add(
                place, field.wordWrap ? "a second ## would be shown as it stands" : "a title cannot hold ##");

        // With size 30 and line spacing 1.5 the overhang is 7.5, so a layout 100 high still passes
        // in a field 93 high.
        const auto& format = field.format;
        const auto layout =
            layOut(styled(text, format), fonts_.get(format.font), format, field.width, field.wordWrap);
        // The leading below the last line may hang out of the field.
        const double overhang = format.size * (format.lineSpacing - 1) / 2;
        if (layout.height - overhang > field.height)
            faults_.add(place, fmt::format("{} lines are more than the field shows", layout.lines));
        if (layout.width > field.width) faults_.add(place, "the text is wider than its field");
    }

    // Unlike a field, the typewriter breaks a line wherever it is full.
    void checkTypedBreaks(const TalkRow& line, const FieldArt& field) {
        constexpr std::u32string_view CLOSING = U"、。？！」』）";
        const auto& font = fonts_.get(field.format.font);
        // x is the width of the current line so far. With advances of 30 in a field 100 wide, the
        // fourth character would reach 120, so it begins the next line and x becomes 30. Only such
        // forced breaks are judged; a newline just sets x back to 0.
        double x = 0;
        for (const char32_t character : decodeUtf8(withBreak(line.speech))) {
            const double advance = font.advance(character, field.format.size);
            x = character == U'\n' ? 0 : x + advance;
            if (x <= field.width) continue;
            x = advance;
            if (CLOSING.find(character) != CLOSING.npos)
                faults_.add(line.place, fmt::format("{} would begin a line; reword, or break earlier with ##",
                                                    encodeUtf8(character)));
        }
    }

private:
    void checkGlyphs(std::string_view text, const Place& place, std::string_view font) {
        for (const char32_t character : decodeUtf8(text))
            if (character != U'\n' && !fonts_.get(font).has(character))
                faults_.add(place, fmt::format("{} has no glyph for {} (U+{:04X})", font,
                                               encodeUtf8(character), static_cast<unsigned>(character)));
    }

    Fonts fonts_;
    Faults& faults_;
};

// Works on a copy, so the margin and the tag's size hold for this line alone. If a line has
// several size tags, the last positive one decides, for the whole line.
FieldArt fieldFor(const TalkRow& line, FieldArt field) {
    constexpr double TYPEWRITER_MARGIN = 3;
    field.width -= TYPEWRITER_MARGIN;
    for (const auto& tag : parseTalkTags(line.tags))
        if (tag.kind == TalkTag::Kind::FontSize && tag.number() > 0) field.format.size = tag.number();
    return field;
}

}  // namespace

void checkTexts(const Tenant& tenant, const PlayScreen& screen, const std::filesystem::path& fonts,
                Faults& faults) {
    TextChecker checker(fonts, faults);
    // One name may have several comma-separated parts; each has to fit a plate by itself.
    for (const auto name : split(tenant.name.text, ','))
        checker.checkLettering(name, tenant.name.place, PLATE);
    for (const auto& [number, plate] : tenant.plates) checker.checkLettering(plate.text, plate.place, PLATE);
    checker.checkLettering(tenant.card.text, tenant.card.place, CARD);
    for (const auto& hint : tenant.hints) checker.checkField(hint.text, hint.place, screen.hint);

    for (const auto& [kind, keyRow, lines] : tenant.talk) {
        if (kind.heading != SectionKind::Heading::None)
            checker.checkField(keyRow.speech, keyRow.place,
                               kind.heading == SectionKind::Heading::Title ? screen.title : screen.result);
        for (const auto& line : lines) {
            const auto field = fieldFor(line, screen.talk);
            checker.checkField(line.speech, line.place, field);
            checker.checkTypedBreaks(line, field);
        }
    }
}

}  // namespace tovaris::bake
