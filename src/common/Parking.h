#pragma once

namespace tovaris {

/// Where hidden clips wait, well beyond the right edge of any screen.
constexpr double PARKED_X = 2000;

}  // namespace tovaris
