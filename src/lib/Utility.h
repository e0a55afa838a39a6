#pragma once

#include <cmath>

namespace tovaris {

class Utility {
public:
    /// The distance between two values.
    static double _abs2pt(double val1, double val2) { return std::abs(val1 - val2); }
};

}  // namespace tovaris
