#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextLayout.h"

namespace tovaris {

// Makes text safe to put into the markup of a text field.
std::string escapeHtml(std::string_view text);

// Reads <p>, <br>, <font color size> and the common entities; other tags are dropped.
std::vector<StyledChar> parseHtml(std::string_view html, const TextFormat& format);

}  // namespace tovaris
