#pragma once

#include <string>

namespace tovaris {

// A table cell cannot hold a line end, so its first "##" stands for one. Later ones are ordinary text.
inline std::string withLineBreak(std::string cell) {
    if (const auto at = cell.find("##"); at != std::string::npos) cell.replace(at, 2, "\n");
    return cell;
}

}  // namespace tovaris
