/*
 * Stateless helpers that cut a text into a table, pad numbers with zeros, open links and draw
 * random integers. The table cutter runs `trim` on the whole text and again on each line, which
 * drops the LF of a CR LF pair.
 */
#include "common/MyUtil.h"

#include <algorithm>

#include "loomkit/utility/Str.h"
#include "platform/Runtime.h"

namespace tovaris {

MyUtil::Table MyUtil::textFieldToArrayArray(std::string_view text, std::string_view kugiri, std::size_t pos1,
                                            std::size_t pos2) {
    // Without this trim, a leading CR would make the first line empty and end the table at once.
    const std::string body = trim(text);
    Table table;
    for (std::string_view line : Str::split(body, "\r")) {
        if (line.empty()) break;
        // The leading slots come only with a first line, so a blank text gives an empty table,
        // whatever `pos1` is.
        if (table.empty()) table.resize(pos1);
        Row& row = table.emplace_back();
        const std::string cells = trim(line);
        for (std::string_view cell : Str::split(cells, kugiri)) {
            if (cell.empty()) break;
            if (row.empty()) row.resize(pos2);
            row.emplace_back(cell);
        }
    }
    return table;
}

std::string MyUtil::trim(std::string_view str) {
    constexpr std::string_view BLANKS = " \r\n";
    const size_t first = str.find_first_not_of(BLANKS);
    // `substr` would throw on `npos`.
    if (first == std::string_view::npos) return {};
    return std::string(str.substr(first, str.find_last_not_of(BLANKS) - first + 1));
}

std::string MyUtil::formatZero(double n, unsigned keta) {
    constexpr size_t FILL = 25;  // Longer widths get no more zeros than these.
    if (n < 0) return "-" + formatZero(-n, keta);
    const std::string text = std::string(FILL, '0') + Str::decimal(n);
    const size_t point = std::min(text.find('.'), text.size());
    // Any fraction stays behind the padded digits: 7.5 with `keta` 3 gives "007.5".
    return text.substr(point - std::min<size_t>(keta, point));
}

void MyUtil::webOpen(const std::string& url) {
    runtime().desktop().openUrl(url);
}

// Unlike `Random::range` this cuts toward zero, which differs only when `nMax` is below `nMin`.
int MyUtil::xGetRandom(int nMin, int nMax) {
    // Computed in double, since the span of two far-apart ints can overflow an int.
    const double span = static_cast<double>(nMax) - nMin + 1;
    return nMin + static_cast<int>(runtime().random() * span);
}

}  // namespace tovaris
