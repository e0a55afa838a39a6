#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovaris {

/// The name=value pairs of a query or a form body, in their order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

std::string encodeForm(const FormFields& fields);

/// Reads "+" as a blank and skips empty pairs. None if a pair lacks its "=" or holds a broken escape.
std::optional<FormFields> decodeForm(std::string_view text);

}  // namespace tovaris
