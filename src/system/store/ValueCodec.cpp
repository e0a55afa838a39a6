/*
 * Turns values into a type code with a text, and back. Scalars are written as plain text under
 * "P"; a list becomes lines that each end in a newline, and in a nested list each line holds cells
 * that end in tabs. encode derives the code from the shape of the list, and decode picks the
 * conversion of each piece from that code. Since "P" does not record the kind, a number comes back
 * as text, which isUnchanged allows for.
 */
#include "system/store/ValueCodec.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tovaris::codec {
namespace {

using Cell = Value::Sequence::Cell;

// Indexed by Cell. A nested sequence has one more "V" in front.
constexpr std::array<std::string_view, 5> SEQUENCE_CODES = {"VI", "VS", "VB", "VN", "VUI"};

std::string encodeCell(Value& cell) {
    if (cell == Value("undefined") || (cell.isNumber() && std::isnan(cell.toNumber()))) cell = "";
    // None is written as "null". Typed Boolean and Text cells turn that back into none, but an
    // untyped array reads it as the text "null".
    return cell.isNone() ? "null" : cell.toText();
}

std::string arrayTOcsv2(Value::Array& cells) {
    std::string line;
    // The tab ends a cell instead of separating two, so "a" and "b" give "a\tb\t". cut relies on
    // this, since it drops an unfinished last piece.
    for (Value& cell : cells) line += encodeCell(cell) + '\t';
    return line;
}

std::string arrayTOcsv(Value::Array& items) {
    std::string text;
    for (Value& item : items)
        text += (item.isList() ? arrayTOcsv2(item.editItems()) : encodeCell(item)) + '\n';
    return text;
}

std::string listCode(const Value& list) {
    if (const auto* sequence = list.sequence()) {
        // A flat Int sequence gives "VI" and a nested one "VVI".
        return std::string(sequence->nested ? "V" : "")
            .append(SEQUENCE_CODES[static_cast<int>(sequence->cell)]);
    }
    return std::ranges::any_of(list.items(), &Value::isList) ? "AA" : "A";
}

Value decodeScalar(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    return text;
}

Value decodeTyped(Cell cell, std::string_view text) {
    // Only Boolean and Text cells use this. "null" is no number, so it becomes 0 in an Int or
    // Unsigned cell and NaN in a Real one.
    const bool absent = text == "null" || text == "undefined";
    switch (cell) {
        case Cell::Int: return Value(text).toInt();
        // Goes through 64 bits because toInt gives 0 for anything above 2147483647; 4000000000
        // survives this way.
        case Cell::Unsigned: return static_cast<std::uint32_t>(Value(text).toInt64());
        case Cell::Real: return Value(text).toNumber();
        case Cell::Boolean: return absent ? Value() : Value(text == "true");
        case Cell::Text: break;
    }
    return absent ? Value() : Value(text);
}

// Converts every piece that the terminator ends; what follows the last terminator is dropped.
template <class Convert>
Value::Array cut(std::string_view text, char terminator, const Convert& convert) {
    Value::Array pieces;
    // Empty pieces are kept: "a\t\tb\t" gives "a", "" and "b". An empty text gives no pieces.
    for (auto end = text.find(terminator); end != std::string_view::npos; end = text.find(terminator)) {
        pieces.emplace_back(convert(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    return pieces;
}

template <class Convert>
Value::Array csvToArray(std::string_view text, bool nested, const Convert& convert) {
    if (!nested) return cut(text, '\n', convert);
    return cut(text, '\n', [&](std::string_view line) { return cut(line, '\t', convert); });
}

std::optional<Value> csvToVector(std::string_view type, std::string_view text) {
    const bool nested = type.starts_with("VV");
    // For a nested type the first "V" is cut off, so "VVI" is looked up as "VI". The position
    // found is the Cell's number.
    const auto code = std::ranges::find(SEQUENCE_CODES, type.substr(nested ? 1 : 0));
    if (code == SEQUENCE_CODES.end()) return std::nullopt;
    const auto cell = static_cast<Cell>(code - SEQUENCE_CODES.begin());
    const auto convert = [cell](std::string_view piece) { return decodeTyped(cell, piece); };
    return Value::Sequence{cell, nested, csvToArray(text, nested, convert)};
}

}  // namespace

Encoded encode(Value& value) {
    if (!value.isList()) return {"P", value.toText()};
    return {listCode(value), arrayTOcsv(value.editItems())};
}

std::optional<Value> decode(std::string_view type, std::string_view text) {
    if (type == "P") return decodeScalar(text);
    if (type == "A" || type == "AA") return csvToArray(text, type == "AA", decodeScalar);
    return csvToVector(type, text);
}

bool isUnchanged(const Value& saved, const Value& next) {
    if (saved == next) return true;
    // Two texts must match exactly, so "1" and "1.0" count as a change. The saved text "5" and the
    // number 5 go on to the numeric comparison and count as equal.
    if (saved.isText() && next.isText()) return false;
    // Lists and the empty text have no text that a number could stand for.
    return !saved.toText().empty() && !next.toText().empty() && saved.toNumber() == next.toNumber();
}

}  // namespace tovaris::codec
