#pragma once

#include <string>

namespace tovaris {

// The address that `reference` means on the page at `base`; empty if it means none.
std::string resolveUrl(const std::string& base, const std::string& reference);

}  // namespace tovaris
