#pragma once

#include <string_view>

namespace tovaris {

/// Why an interstitial shows.
enum class InterAdType {
    HOUCHI,  ///< The player has been idle.
    CHUDAN,  ///< The operating system resumed the app.
    SCENE_CHANGE,
    ANY,
};

constexpr std::string_view toString(InterAdType type) {
    switch (type) {
        case InterAdType::HOUCHI: return "Houchi";
        case InterAdType::CHUDAN: return "Chudan";
        case InterAdType::SCENE_CHANGE: return "SceneChange";
        case InterAdType::ANY: return "Any";
    }
    return {};
}

}  // namespace tovaris
