#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovaris {

class MyUtil {
public:
    using Row = std::vector<std::string>;
    using Table = std::vector<Row>;

    /// Cuts a text into lines at CR and each line into cells at `kugiri`. The first empty line ends the table
    /// and the first empty cell ends its row. Rows start at index `pos1` and cells at `pos2`, after empty
    /// slots.
    static Table textFieldToArrayArray(std::string_view text, std::string_view kugiri, std::size_t pos1 = 1,
                                       std::size_t pos2 = 1);

    /// Removes blanks, CR and LF from both ends. Tabs stay.
    static std::string trim(std::string_view str);

    /// Writes the whole part of the number with `keta` digits: zero-filled (with 25 zeros at most), or cut to
    /// its last ones.
    static std::string formatZero(double n, unsigned keta);

    /// Opens the URL in the system browser. A failure is ignored.
    static void webOpen(const std::string& url);

    /// A random integer from `nMin` to `nMax`, both included.
    static int xGetRandom(int nMin, int nMax);
};

}  // namespace tovaris
