#pragma once

#include <string>
#include <string_view>

namespace tovaris {

/// A status notice of the ad extension. A field that the notice does not carry is empty.
struct MaxEvent {
    static constexpr std::string_view DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr std::string_view DID_LOAD = "didLoad";
    static constexpr std::string_view DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr std::string_view DID_DISPLAY = "didDisplay";
    static constexpr std::string_view DID_CLICK = "didClick";
    static constexpr std::string_view DID_HIDE = "didHide";
    static constexpr std::string_view DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    static constexpr std::string_view DID_REWARD_USER = "didRewardUser";
    static constexpr std::string_view DID_AD_EXPANDED = "didAdExpanded";
    static constexpr std::string_view DID_AD_COLLAPSED = "didAdCollapsed";

    /// Reads a level text: "Key:value" items joined by commas, without any escaping.
    static MaxEvent parse(std::string_view code, std::string_view level);

    std::string type;
    std::string adUnitID;
    std::string adNetworkName;
    std::string placement;
    std::string creativeId;
    std::string dspName;
    std::string errorCode;
    std::string errorMessage;
};

}  // namespace tovaris
