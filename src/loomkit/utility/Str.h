#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovaris {

/// Text helpers. All texts are UTF-8.
class Str {
public:
    /// Removes white space, ideographic spaces and "|" from both ends of every line, or with `all`
    /// everywhere.
    static std::string trim(std::string_view str, bool all = false);

    /// Groups the digits in threes: "50,000,000".
    static std::string numberFormat(double val);

    /// Fills the number with zeros on the left to at least `digit` characters; never shortens it.
    static std::string zeroPadding(double val, unsigned digit);

    /// The shortest decimal text of the number; a whole number has no point.
    static std::string decimal(double val);

    /// The pieces between the occurrences of `separator`, empty ones included. They point into `str`.
    static std::vector<std::string_view> split(std::string_view str, std::string_view separator);

    /// The text cut into whole code points. They point into `str`.
    static std::vector<std::string_view> characters(std::string_view str);
};

}  // namespace tovaris
