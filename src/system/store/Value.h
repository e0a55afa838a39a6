#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovaris {

// What a key of the store holds: none, a number, a text, a Boolean, an array or a typed sequence.
// Numbers come back as text after a restart, so readers convert (toInt, toNumber) instead of asking the kind.
class Value {
public:
    using Array = std::vector<Value>;

    // An array that keeps the type of its cells across a restart; when nested, its items are arrays.
    struct Sequence {
        enum class Cell { Int, Text, Boolean, Real, Unsigned };
        Cell cell = Cell::Int;
        bool nested = false;
        Array items;
        bool operator==(const Sequence& other) const;
    };

    Value() = default;
    Value(bool flag) : content(flag) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number) : content(static_cast<double>(number)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(std::string_view text) : content(std::string(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(Array items) : content(std::move(items)) {}
    Value(Sequence sequence) : content(std::move(sequence)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(content); }
    bool isNumber() const { return std::holds_alternative<double>(content); }
    bool isText() const { return std::holds_alternative<std::string>(content); }
    bool isBool() const { return std::holds_alternative<bool>(content); }
    bool isList() const { return std::holds_alternative<Array>(content) || sequence(); }
    const Sequence* sequence() const { return std::get_if<Sequence>(&content); }

    // None and the empty text read as 0, Booleans as 1 and 0; what is no number reads as NaN.
    double toNumber() const;
    // Truncated toward zero; 0 for what is no number or does not fit.
    int toInt() const;
    std::int64_t toInt64() const;
    // None and lists read as the empty text.
    std::string toText() const;

    // The elements of a list; empty for anything else.
    const Array& items() const;
    // None when there is no such element.
    const Value& operator[](std::size_t index) const;

    // The elements, for changing in place. What is not a list becomes an empty array first.
    Array& editItems();
    // Grows the list to reach the index; the holes hold the empty text, as they do after a restart.
    Value& edit(std::size_t index);

    // Strict: a number and its text differ.
    bool operator==(const Value& other) const;

    static const Value& none();

private:
    std::variant<std::monostate, double, std::string, bool, Array, Sequence> content;
};

}  // namespace tovaris
