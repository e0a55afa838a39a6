/*
 * Text helpers that work on UTF-8 bytes. The trimming walks whole code points from the character
 * splitter, while both number formats start from the same shortest fixed-notation text and then
 * insert commas or zeros. The two splitters return views into the caller's text, so that text must
 * outlive them.
 */
#include "loomkit/utility/Str.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tovaris {

namespace {

// Expects one whole code point. The two wide spaces take several bytes, so a test byte by byte
// could not recognise them.
bool isTrimmed(std::string_view character) {
    constexpr std::string_view SINGLE_BYTES = " \t\r\n\v\f|";
    if (character.size() == 1) return SINGLE_BYTES.find(character) != std::string_view::npos;
    return character == "\u3000" || character == "\u00a0";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string Str::trim(std::string_view str, bool all) {
    std::string result;
    std::string run;  // Trimmable characters since the last kept one; they stay only inside a line.
    for (std::string_view character : characters(str)) {
        if (isTrimmed(character)) {
            run += character;
            continue;
        }
        // With `all` the run is simply dropped. Otherwise a run holding a line break shrinks to
        // its breaks: " a \r\n b " gives "a\r\nb". Runs at the start or end of the text go
        // entirely, line breaks included.
        if (!all && !result.empty()) {
            const bool endsLine = run.find_first_of("\r\n") != std::string::npos;
            if (endsLine) std::erase_if(run, [](char c) { return c != '\r' && c != '\n'; });
            result += run;
        }
        run.clear();
        result += character;
    }
    return result;
}

std::string Str::numberFormat(double val) {
    std::string text = decimal(val);
    int digitsAfter = 0;
    for (size_t i = text.size(); i-- > 0;) {
        if (!isDigit(text[i])) {
            digitsAfter = 0;
            continue;
        }
        // Going from right to left, an insertion moves only characters already visited. In
        // "1234567" the first comma goes in at the "4", then one at the "1"; a sign resets the
        // count, so "-123" gets none.
        if (digitsAfter > 0 && digitsAfter % 3 == 0) text.insert(i + 1, ",");
        ++digitsAfter;
    }
    return text;
}

std::string Str::zeroPadding(double val, unsigned digit) {
    std::string text = decimal(val);
    // The check also keeps the unsigned subtraction from wrapping round.
    if (text.size() < digit) text.insert(0, digit - text.size(), '0');
    return text;
}

std::string Str::decimal(double val) {
    std::array<char, 400> buffer;  // The longest double in fixed notation has 327 characters.
    const auto written = std::to_chars(buffer.begin(), buffer.end(), val, std::chars_format::fixed);
    return {buffer.begin(), written.ptr};
}

std::vector<std::string_view> Str::split(std::string_view str, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match at 0 forever without using up any text, so the whole text
    // becomes the single piece.
    while (!separator.empty()) {
        const size_t end = str.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(str.substr(0, end));
        str.remove_prefix(end + separator.size());
    }
    pieces.push_back(str);
    return pieces;
}

std::vector<std::string_view> Str::characters(std::string_view str) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    std::vector<std::string_view> result;
    for (auto start = str.begin(); start != str.end();) {
        // Searching from the second byte makes every piece at least one byte long, so the loop
        // ends even on a stray continuation byte.
        const auto end = std::find_if(start + 1, str.end(), startsCharacter);
        result.emplace_back(start, end);
        start = end;
    }
    return result;
}

}  // namespace tovaris
