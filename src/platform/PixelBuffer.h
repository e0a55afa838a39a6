#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovaris {

// So many pixels of one value. Quicker than the vector's own constructor when the memory is new.
std::vector<std::uint32_t> filledPixels(std::size_t count, std::uint32_t value = 0);

}  // namespace tovaris
