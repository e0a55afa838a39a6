#pragma once

namespace tovaris {

/// The kinds of advertisement that the mediation service supplies.
enum class AdType { FOOTER, RECTANGLE, INTER_AD, INTERSTITIAL_VIDEO, REWORDED_VIDEO };

}  // namespace tovaris
