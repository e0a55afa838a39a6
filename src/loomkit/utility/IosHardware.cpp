/*
 * Translates a device identifier into a model name, and a model name into the kind of screen it
 * has. Both directions search one constant table from the top, so a new device needs only a new
 * row. What the table does not hold is named "unknown" and counts as having a plain screen.
 */
#include "loomkit/utility/IosHardware.h"

#include <algorithm>
#include <array>

namespace tovaris {

namespace {

// Each model has exactly one kind; hasNotch treats the last two alike.
enum class Screen { PLAIN, NOTCH, DYNAMIC_ISLAND };

// One row of the table. The name is what find returns and what screenOf searches for, so the two
// steps agree only while both use this spelling.
struct Model {
    std::string_view name;
    // Room for four; a row with fewer leaves the rest as empty texts, and a fifth would not
    // compile.
    std::array<std::string_view, 4> identifiers;
    // Rows that leave this out, such as "iphone_8", have a plain screen.
    Screen screen = Screen::PLAIN;
};

// Names and identifiers must each stand in one row only, since both searches stop at the first
// match and a repeat further down would never be reached. The order of the rows has no other
// effect.
constexpr Model MODELS[] = {
    {"iphone_14_pro_max", {"iPhone15,3"}, Screen::DYNAMIC_ISLAND},
    {"iphone_14_pro", {"iPhone15,2"}, Screen::DYNAMIC_ISLAND},
    {"iphone_14_plus", {"iPhone14,8"}, Screen::NOTCH},
    {"iphone_14", {"iPhone14,7"}, Screen::NOTCH},
    {"iphone_se_3rd", {"iPhone14,6"}},
    {"iphone_13_pro_max", {"iPhone14,3"}, Screen::NOTCH},
    {"iphone_13_pro", {"iPhone14,2"}, Screen::NOTCH},
    {"iphone_13_mini", {"iPhone14,4"}, Screen::NOTCH},
    {"iphone_13", {"iPhone14,5"}, Screen::NOTCH},
    {"iphone_12_pro_max", {"iPhone13,4"}, Screen::NOTCH},
    {"iphone_12_pro", {"iPhone13,3"}, Screen::NOTCH},
    {"iphone_12_mini", {"iPhone13,1"}, Screen::NOTCH},
    {"iphone_12", {"iPhone13,2"}, Screen::NOTCH},
    {"iphone_se_2nd", {"iPhone12,8"}},
    {"iphone_11_pro_max", {"iPhone12,5"}, Screen::NOTCH},
    {"iphone_11_pro", {"iPhone12,3"}, Screen::NOTCH},
    {"iphone_11", {"iPhone12,1"}, Screen::NOTCH},
    {"iphone_xr", {"iPhone11,8"}, Screen::NOTCH},
    {"iphone_xs_max", {"iPhone11,4", "iPhone11,6"}, Screen::NOTCH},
    {"iphone_xs", {"iPhone11,2"}, Screen::NOTCH},
    {"iphone_x", {"iPhone10,3", "iPhone10,6"}, Screen::NOTCH},
    {"iphone_8_plus", {"iPhone10,2", "iPhone10,5"}},
    {"iphone_8", {"iPhone10,1", "iPhone10,4"}},
    {"iphone_7_plus", {"iPhone9,2", "iPhone9,4"}},
    {"iphone_7", {"iPhone9,1", "iPhone9,3"}},
    {"iphone_se", {"iPhone8,4"}},
    {"iphone_6s_plus", {"iPhone8,2"}},
    {"iphone_6s", {"iPhone8,1"}},
    {"iphone_6_plus", {"iPhone7,1"}},
    {"iphone_6", {"iPhone7,2"}},
    {"iphone_5s", {"iPhone6,1", "iPhone6,2"}},
    {"iphone_5c", {"iPhone5,3", "iPhone5,4"}},
    {"iphone_5", {"iPhone5,1", "iPhone5,2"}},
    {"iphone_4s", {"iPhone4,1"}},
    {"iphone_4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
    {"iphone_3gs", {"iPhone2,1"}},
    {"iphone_3g", {"iPhone1,2"}},
    {"ipad_pro_12.9_6th", {"iPad14,5", "iPad14,6"}},
    {"ipad_pro_12.9_5th", {"iPad13,8", "iPad13,9", "iPad13,10", "iPad13,11"}},
    {"ipad_pro_12.9_4th", {"iPad8,11", "iPad8,12"}},
    {"ipad_pro_12.9_3rd", {"iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8"}},
    {"ipad_pro_12.9_2nd", {"iPad7,1", "iPad7,2"}},
    {"ipad_pro_12.9_1st", {"iPad6,7", "iPad6,8"}},
    {"ipad_pro_11_4th", {"iPad14,3", "iPad14,4"}},
    {"ipad_pro_11_3rd", {"iPad13,4", "iPad13,5", "iPad13,6", "iPad13,7"}},
    {"ipad_pro_11_2nd", {"iPad8,9", "iPad8,10"}},
    {"ipad_pro_11_1st", {"iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4"}},
    {"ipad_pro_10.5_1st", {"iPad7,3", "iPad7,4"}},
    {"ipad_pro_9.7_1st", {"iPad6,3", "iPad6,4"}},
    {"ipad_mini_6th", {"iPad14,1", "iPad14,2"}},
    {"ipad_mini_5th", {"iPad11,1", "iPad11,2"}},
    {"ipad_mini_4", {"iPad5,1", "iPad5,2"}},
    {"ipad_mini_3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
    {"ipad_mini_2nd", {"iPad4,4", "iPad4,5", "iPad4,6"}},
    {"ipad_mini_1st", {"iPad2,5", "iPad2,6", "iPad2,7"}},
    {"ipad_air_5th", {"iPad13,16", "iPad13,17"}},
    {"ipad_air_4th", {"iPad13,1", "iPad13,2"}},
    {"ipad_air_3rd", {"iPad11,3", "iPad11,4"}},
    {"ipad_air_2", {"iPad5,3", "iPad5,4"}},
    {"ipad_air_1st", {"iPad4,1", "iPad4,2", "iPad4,3"}},
    {"ipad_10th", {"iPad13,18", "iPad13,19"}},
    {"ipad_9th", {"iPad12,1", "iPad12,2"}},
    {"ipad_8th", {"iPad11,6", "iPad11,7"}},
    {"ipad_7th", {"iPad7,11", "iPad7,12"}},
    {"ipad_6th", {"iPad7,5", "iPad7,6"}},
    {"ipad_5th", {"iPad6,11", "iPad6,12"}},
    {"ipad_4th", {"iPad3,4", "iPad3,5", "iPad3,6"}},
    {"ipad_3rd", {"iPad3,1", "iPad3,2", "iPad3,3"}},
    {"ipad_2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
    {"ipad_1st", {"iPad1,1"}},
};

Screen screenOf(std::string_view model) {
    const auto found = std::ranges::find(MODELS, model, &Model::name);
    // "unknown" has no row, so it ends here as PLAIN and neither screen question answers true for
    // it.
    return found == std::end(MODELS) ? Screen::PLAIN : found->screen;
}

}  // namespace

std::string_view IosHardware::find(std::string_view identifier) {
    // Without this test an empty identifier would equal the unused places in the first row, and
    // the answer would be "iphone_14_pro_max".
    if (identifier.empty()) return Unknown;
    for (const Model& model : MODELS) {
        // Whole texts are compared, so "iPhone1,2" matches "iphone_3g" and not the row of
        // "iPhone11,2". For "iPad8,7" the third of four places matches, which gives
        // "ipad_pro_12.9_3rd".
        if (std::ranges::count(model.identifiers, identifier) > 0) return model.name;
    }
    return Unknown;
}

bool IosHardware::hasNotch(std::string_view model) {
    // A dynamic island counts as a notch too: "iphone_14_pro" answers true both here and in
    // hasDynamicIsland, while "iphone_14" answers true only here. A caller that treats the two
    // differently has to ask for the island first.
    return screenOf(model) != Screen::PLAIN;
}

bool IosHardware::hasDynamicIsland(std::string_view model) {
    return screenOf(model) == Screen::DYNAMIC_ISLAND;
}

}  // namespace tovaris
