#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/store/Value.h"

// How a value is written into the `type` and `value` columns of a save. Saves travel between devices, so the
// form is fixed; docs/saves.md describes it.
namespace tovaris::codec {

struct Encoded {
    std::string type;
    std::string text;
};

// Cells that are written as empty (NaN, "undefined") become the empty text in the value itself.
Encoded encode(Value& value);

// Nothing when the type code is unknown.
std::optional<Value> decode(std::string_view type, std::string_view text);

// Whether saving `next` over `saved` would change nothing for a reader. Lists compare strictly; scalars
// loosely, because a saved number comes back as text.
bool isUnchanged(const Value& saved, const Value& next);

}  // namespace tovaris::codec
