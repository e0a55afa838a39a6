#include "loomkit/utility/Random.h"

#include <cmath>

#include "platform/Runtime.h"

namespace tovaris {

namespace {

// Rounded down, also when the bounds are the wrong way round and the span is negative.
std::int64_t draw(std::int64_t min, std::int64_t max) {
    return min +
           static_cast<std::int64_t>(std::floor(runtime().random() * static_cast<double>(max - min + 1)));
}

}  // namespace

int Random::range(int min, int max) {
    return static_cast<int>(draw(min, max));
}

std::uint32_t Random::rangeUint(std::uint32_t min, std::uint32_t max) {
    return static_cast<std::uint32_t>(draw(min, max));
}

}  // namespace tovaris
