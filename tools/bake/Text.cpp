/*
 * Cuts up and converts the text of source files, and reads and writes whole files for the baker.
 * The cutting functions return views into their argument, so the caller's text must outlive the
 * pieces.
 */
#include "bake/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/Faults.h"
#include "platform/Files.h"

namespace tovaris::bake {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(SPACE);
    // Blank text has no first character to cut from, and substr would throw on that position.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Going on while start equals the size yields the empty last piece: "a," gives "a" and "", and
    // empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find_first_of(" ,\t\r\n", start), text.size());
        // Neighbouring separators enclose nothing and are passed over, so "1, 2" gives "1" and
        // "2".
        if (end > start) found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

std::optional<double> toNumber(std::string_view text) {
    // from_chars takes a minus sign but refuses a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing "12px" stops after the 12, which the end check catches. The finite check is needed
    // because from_chars accepts "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string readSource(const std::filesystem::path& file) {
    auto bytes = files::read(file);
    if (!bytes) throw Fault({file.string()}, "the file is missing");
    return std::move(*bytes);
}

void writeOutput(const std::filesystem::path& file, std::string_view bytes) {
    // A missing file reads as no value, which equals no bytes at all, so even an empty output gets
    // written the first time.
    if (files::read(file) == bytes) return;
    if (!files::write(file, bytes, files::Durability::Cached))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tovaris::bake
