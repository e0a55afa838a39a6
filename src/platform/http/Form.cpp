/*
 * Turns name and value pairs into form text and back. Encoding escapes both sides of a pair before
 * joining them, and decoding splits first and unescapes afterwards, so separators inside the data
 * survive. One malformed pair makes the whole decoding fail.
 */
#include "platform/http/Form.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace tovaris {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // May hold fewer than two characters at the end of the text. The length check below then
        // refuses it: "%41" gives "A", while "%4" and "%4G" fail.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        if (end - digits.data() != 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The cast matters where char is signed: byte E9 would otherwise be printed as "-17".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

std::optional<FormFields> decodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // The last pair has no "&" after it, so the minimum keeps the cut within the text.
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
        if (pair.empty()) continue;

        // Only the first "=" separates: "a=b=c" is the name "a" with the value "b=c".
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = percentDecode(pair.substr(0, equals));
        auto value = percentDecode(pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace tovaris
