#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovaris {

// RFC 4648, padded, on one line.
std::string encodeBase64(std::string_view bytes);
// Skips line ends. None for any other character outside the alphabet, or a length that no encoding has.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace tovaris
