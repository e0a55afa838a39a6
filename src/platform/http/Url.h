#pragma once

#include <string>

namespace tovaris {

// The address that `reference` means on the page at `base`; empty if it means none.
std::string resolveUrl(const std::string& base, const std::string& reference);

// Whether `url` is a whole http or https address, one that a request can be sent to.
bool isWebAddress(const std::string& url);

}  // namespace tovaris
