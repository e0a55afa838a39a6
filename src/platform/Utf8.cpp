/*
 * Converts between UTF-8 and code points. Decoding reports no errors but puts in a replacement
 * character and reads on; encoding writes the lead byte and then six bits per trailing byte.
 */
#include "platform/Utf8.h"

#include <bit>

namespace tovaris {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length. 0xE2 has three, which leaves its low four bits, 2;
        // with 0x82 and 0xAC after it the result is 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops before a byte that cannot continue the sequence, so that it is read as the next
        // lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool sound = missing == 0 && length != 1 && length <= 4 && character <= 0x10FFFF;
        decoded += sound ? character : REPLACEMENT;
    }
    return decoded;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // For 0x20AC, trailing is 2: the shifted mask ends in 0xE0, and the top bits add 2, giving
    // 0xE2.
    std::string bytes(1, static_cast<char>(0xFF80U >> trailing | character >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    return bytes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) bytes += encodeUtf8(character);
    return bytes;
}

}  // namespace tovaris
