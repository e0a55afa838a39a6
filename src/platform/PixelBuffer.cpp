#include "platform/PixelBuffer.h"

#include <sys/mman.h>

#include <memory>

namespace tovaris {

std::vector<std::uint32_t> filledPixels(std::size_t count, std::uint32_t value) {
    constexpr std::size_t PAGE = 4096;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(count);
    // Asking for all the pages at once takes about half as long as faulting them in one by one.
    void* start = pixels.data();
    std::size_t bytes = count * sizeof value;
    if (std::align(PAGE, PAGE, start, bytes)) madvise(start, bytes / PAGE * PAGE, MADV_POPULATE_WRITE);
    pixels.resize(count, value);
    return pixels;
}

}  // namespace tovaris
