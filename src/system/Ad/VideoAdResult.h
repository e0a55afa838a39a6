#pragma once

#include <string_view>

namespace tovaris {

/// How a video advertisement ended.
enum class VideoAdResult {
    FINISHED,  ///< Watched; a rewarded video has earned its reward.
    CANCELED,  ///< Closed without the reward.
    FAILED,    ///< Not shown.
    TIMEOUT,   ///< Never produced at present; callers treat it like FAILED.
};

constexpr std::string_view toString(VideoAdResult result) {
    switch (result) {
        case VideoAdResult::FINISHED: return "finished";
        case VideoAdResult::CANCELED: return "canceled";
        case VideoAdResult::FAILED: return "failed";
        case VideoAdResult::TIMEOUT: return "timeout";
    }
    return {};
}

}  // namespace tovaris
