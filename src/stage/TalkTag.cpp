/*
 * Splits a talk cell at its commas and turns each piece into a TalkTag: a kind from the KEYS table
 * and the text left once the key is cut out. A piece that fits no key becomes Unknown, and a value
 * that is no number reads as 0, both without an error. isWellFormed is the strict check that tells
 * such tags apart.
 */
#include "stage/TalkTag.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tovaris {
namespace {

using Kind = TalkTag::Kind;

enum class Value { None, Number, Text };

struct Key {
    std::string_view text;
    Kind kind;
    Value value = Value::None;

    /// What stands before the value.
    std::string prefix() const {
        // `mosaic_change` takes a text and becomes `mosaic_change_`; `name_` has its underscore
        // already, and `shake_char` takes no value.
        return std::string(text) + (value == Value::None || text.ends_with('_') ? "" : "_");
    }
};

// A tag means the first key that it holds anywhere, so the order matters: "char_ascension" before "char_".
constexpr Key KEYS[] = {
    {"name_", Kind::Name, Value::Number},
    {"delay_", Kind::Delay, Value::Number},
    {"write_speed_", Kind::WriteSpeed, Value::Number},
    {"font_size_", Kind::FontSize, Value::Number},
    {"gamen_darkening", Kind::Darkening},
    {"big_voice", Kind::BigVoice},
    {"hashagu_move", Kind::HashaguMove},
    {"hit_right_move", Kind::HitRightMove},
    {"shake_char", Kind::ShakeChar},
    {"shake_stage", Kind::ShakeStage},
    {"mosaic_change", Kind::MosaicChange, Value::Text},
    {"fade_change", Kind::FadeChange, Value::Text},
    {"right_outside", Kind::RightOutside},
    {"left_outside", Kind::LeftOutside},
    {"down_outside", Kind::DownOutside},
    {"left_start_inside", Kind::LeftStartInside},
    {"right_start_inside", Kind::RightStartInside},
    {"return_inside", Kind::ReturnInside},
    {"return_instant", Kind::ReturnInstant},
    {"char_ascension", Kind::Ascension},
    {"match_your_eyes", Kind::MatchYourEyes, Value::Number},
    {"object_stop", Kind::ObjectStop},
    {"special_action_", Kind::SpecialAction, Value::Number},
    {"char_", Kind::Portrait, Value::Text},
    {"shake_window", Kind::ShakeWindow},
};

std::optional<double> readNumber(std::string_view text) {
    constexpr double LIMIT = 1e9;  // keeps every accepted value within an int
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so `12a` is refused. The negated comparison also refuses
    // NaN, which from_chars can read and which compares false with everything.
    if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(number) < LIMIT))
        return std::nullopt;
    return number;
}

TalkTag parseTag(std::string_view text) {
    TalkTag tag{Kind::Unknown, std::string(text), std::string(text)};
    for (const auto& key : KEYS) {
        if (text.find(key.text) == std::string_view::npos) continue;
        tag.kind = key.kind;
        const auto prefix = key.prefix();
        // `match_your_eyes_30` leaves `30`. Without the full prefix, as in a bare `mosaic_change`,
        // the value stays the whole text.
        if (const auto at = text.find(prefix); at != std::string_view::npos)
            tag.value.erase(at, prefix.size());
        break;
    }
    return tag;
}

}  // namespace

double TalkTag::real() const {
    return readNumber(value).value_or(0);
}

// Drops the fraction toward zero: 2.9 gives 2, and -2.9 gives -2.
int TalkTag::number() const {
    return static_cast<int>(real());
}

bool TalkTag::isWellFormed() const {
    const auto* key = std::ranges::find(KEYS, kind, &Key::kind);
    if (key == std::end(KEYS) || !text.starts_with(key->prefix())) return false;
    if (key->value == Value::Number) return readNumber(value).has_value();
    // A text key needs something after it, and a key without a value must leave nothing.
    return value.empty() == (key->value == Value::None);
}

std::vector<TalkTag> parseTalkTags(std::string_view cell) {
    std::vector<TalkTag> tags;
    if (cell.empty() || cell == "+") return tags;
    // Runs up to and including the end, so a trailing comma gives one more, empty tag:
    // `big_voice,` makes two.
    for (std::size_t start = 0; start <= cell.size();) {
        const auto end = std::min(cell.find(',', start), cell.size());
        tags.push_back(parseTag(cell.substr(start, end - start)));
        start = end + 1;
    }
    return tags;
}

}  // namespace tovaris
