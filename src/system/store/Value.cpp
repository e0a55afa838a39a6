/*
 * Converts a stored value between its kinds and gives access to lists without failing on a wrong
 * kind or index. toInt and toInt64 go through toNumber, so texts, Booleans and numbers follow one
 * path. Reads fall back to shared empty objects, while the edit functions change the value's kind
 * or length until the requested element exists.
 */
#include "system/store/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace tovaris {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

double parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return 0;
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // The whole trimmed text has to be consumed: " 12 " gives 12, but "12px" stops at the p and
    // gives NaN, as does a number out of range.
    return error == std::errc() && stop == end ? number : NOT_A_NUMBER;
}

template <class Integer>
Integer truncateOrZero(double number) {
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // The upper bound is -lowest, 2147483648 for int, because a double holds that power of two
    // exactly, while the largest 64-bit integer would be rounded. NaN fails both comparisons and
    // gives 0.
    return number >= lowest && number < -lowest ? static_cast<Integer>(number) : 0;
}

}  // namespace

bool Value::Sequence::operator==(const Sequence& other) const = default;
bool Value::operator==(const Value& other) const = default;

const Value& Value::none() {
    static const Value nothing;
    return nothing;
}

double Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&content)) return *number;
    if (const auto* text = std::get_if<std::string>(&content)) return parseNumber(*text);
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? 1 : 0;
    return isNone() ? 0 : NOT_A_NUMBER;
}

int Value::toInt() const {
    return truncateOrZero<int>(toNumber());
}

std::int64_t Value::toInt64() const {
    return truncateOrZero<std::int64_t>(toNumber());
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    if (const auto* number = std::get_if<double>(&content)) return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? "true" : "false";
    return {};
}

const Value::Array& Value::items() const {
    static const Array empty;
    if (const auto* array = std::get_if<Array>(&content)) return *array;
    return sequence() ? sequence()->items : empty;
}

const Value& Value::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : none();
}

Value::Array& Value::editItems() {
    if (auto* typed = std::get_if<Sequence>(&content)) return typed->items;
    // A Sequence has returned above, so a list here is a plain Array; emplace discards the former
    // scalar.
    return isList() ? std::get<Array>(content) : content.emplace<Array>();
}

Value& Value::edit(std::size_t index) {
    Array& list = editItems();
    // A list of 2 edited at index 4 grows to 5. The returned reference lasts only until the list
    // grows again.
    if (index >= list.size()) list.resize(index + 1, "");
    return list[index];
}

}  // namespace tovaris
