/*
 * Turns the flat level text of a notice into a MaxEvent. The text is cut at commas, each piece is
 * searched for the known keys, and the member pointer beside a key says which field to fill.
 */
#include "extensions/MaxEvent.h"

#include <algorithm>
#include <utility>

#include "loomkit/utility/Str.h"

namespace tovaris {
namespace {

constexpr std::pair<std::string_view, std::string MaxEvent::*> FIELDS[] = {
    {"AdUnitID:", &MaxEvent::adUnitID},         {"AdNetworkName:", &MaxEvent::adNetworkName},
    {"Placement:", &MaxEvent::placement},       {"CreativeId:", &MaxEvent::creativeId},
    {"DspName:", &MaxEvent::dspName},           {"ErrorCode:", &MaxEvent::errorCode},
    {"ErrorMessage:", &MaxEvent::errorMessage},
};

/// Only the white space beside a comma goes; that at the two ends of the whole text stays.
std::vector<std::string_view> itemsOf(std::string_view level) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    auto items = Str::split(level, ",");
    for (size_t i = 0; i < items.size(); ++i) {
        std::string_view& item = items[i];
        // In an item of nothing but spaces the search gives npos, which min() cuts to the item's
        // size.
        if (i > 0) item.remove_prefix(std::min(item.find_first_not_of(SPACE), item.size()));
        // Here npos + 1 wraps to 0, so a blank item becomes empty.
        if (i + 1 < items.size()) item = item.substr(0, item.find_last_not_of(SPACE) + 1);
    }
    return items;
}

}  // namespace

MaxEvent MaxEvent::parse(std::string_view code, std::string_view level) {
    MaxEvent event;
    event.type = code;
    for (const std::string_view item : itemsOf(level)) {
        for (const auto& [key, field] : FIELDS) {
            const size_t at = item.find(key);
            // Only the key is cut out, so "Placement:shop" gives "shop"; a later item with the
            // same key overwrites the field.
            if (at != std::string_view::npos) event.*field = std::string(item).erase(at, key.size());
        }
    }
    return event;
}

}  // namespace tovaris
