/*
 * Breaks styled text into lines and gives each character a pen position and a baseline. layOut
 * splits at line breaks, lineLength decides how much of a paragraph fits, and appendLine places
 * that part below what the layout already holds. The layout's height serves as the cursor, so
 * lines must be appended from top to bottom.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "platform/Utf8.h"

namespace tovaris {
namespace {

using Run = std::span<const StyledChar>;

constexpr std::u32string_view NOT_AT_START =
    U"、。，．・：；？！ー～…‥」』）】〕〉》々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)";
constexpr std::u32string_view NOT_AT_END = U"「『（【〔〈《(";

bool mayBreakBetween(char32_t before, char32_t after) {
    // Covers visible ASCII, digits and signs included, so "a-b" is not split either.
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x7F; };
    return NOT_AT_START.find(after) == std::u32string_view::npos &&
           NOT_AT_END.find(before) == std::u32string_view::npos && !(inWord(before) && inWord(after));
}

// How many characters of a paragraph go on its first line: at least one.
size_t lineLength(Run paragraph, const Font& font, double boxWidth) {
    size_t fitting = 0;
    for (double width = 0; fitting < paragraph.size(); ++fitting) {
        width += font.advance(paragraph[fitting].character, paragraph[fitting].size);
        // The first character is taken even when it is wider than the box, or layOut would never
        // get to the end.
        if (width > boxWidth && fitting > 0) break;
    }
    if (fitting == paragraph.size()) return fitting;
    // Steps back from the first character that does not fit. If 8 characters of "hello world" fit,
    // the break comes after 6, and the space stays on the upper line.
    for (size_t length = fitting; length > 0; --length) {
        if (mayBreakBetween(paragraph[length - 1].character, paragraph[length].character)) return length;
    }
    // No break is allowed anywhere, so the word is cut where the box ends.
    return fitting;
}

void appendLine(TextLayout& layout, Run line, const Font& font, const TextFormat& format, double boxWidth) {
    double width = 0;
    // An empty line has no letters to measure and takes the height of the base format.
    double size = line.empty() ? format.size : 0;
    for (const auto& styledChar : line) {
        width += font.advance(styledChar.character, styledChar.size);
        size = std::max(size, styledChar.size);
    }
    const double height = size * format.lineSpacing;
    // The extra height is split evenly above and below. At size 24 and spacing 1.4 the line is
    // 33.6 high and its baseline lies 4.8 + 21.12 = 25.92 below its top.
    const double baseline = layout.height + (height - size) / 2 + size * Font::ASCENT;
    double x = 0;
    // Negative for an unwrapped line wider than the box, which then sticks out on the left.
    if (format.align != TextAlign::left) x = (boxWidth - width) / (format.align == TextAlign::center ? 2 : 1);
    for (const auto& styledChar : line) {
        // A tab only takes room: the fonts would draw it as a missing letter.
        if (styledChar.character != U'\t') layout.characters.push_back({styledChar, x, baseline});
        x += font.advance(styledChar.character, styledChar.size);
    }
    layout.width = std::max(layout.width, width);
    layout.height += height;
    ++layout.lines;
}

}  // namespace

std::vector<StyledChar> styled(std::string_view text, const TextFormat& format) {
    std::vector<StyledChar> characters;
    for (const char32_t character : decodeUtf8(text))
        characters.push_back({character, format.size, format.color});
    return characters;
}

TextLayout layOut(const std::vector<StyledChar>& text, const Font& font, const TextFormat& format,
                  double boxWidth, bool wrap) {
    TextLayout layout;
    if (text.empty()) return layout;
    for (auto start = text.begin();;) {
        const auto end = std::ranges::find(start, text.end(), U'\n', &StyledChar::character);
        Run paragraph(start, end);
        // Runs once even for an empty paragraph, so blank lines count, and "a\n" gives two lines.
        do {
            const size_t length = wrap ? lineLength(paragraph, font, boxWidth) : paragraph.size();
            appendLine(layout, paragraph.first(length), font, format, boxWidth);
            paragraph = paragraph.subspan(length);
        } while (!paragraph.empty());
        if (end == text.end()) return layout;
        start = end + 1;
    }
}

}  // namespace tovaris
