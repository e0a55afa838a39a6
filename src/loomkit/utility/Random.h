#pragma once

#include <cstdint>

namespace tovaris {

/// Uniform random integers from `min` to `max`, both included.
class Random {
public:
    static int range(int min, int max);
    static std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max);
};

}  // namespace tovaris
