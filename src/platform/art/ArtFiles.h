#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/art/Symbol.h"

namespace tovaris {

// Reads the files that the baker wrote. Damaged or missing files throw std::runtime_error, naming the file.
class ArtFiles {
public:
    explicit ArtFiles(const std::filesystem::path& artFolder);
    ~ArtFiles();

    // None for a name that the library lacks.
    std::shared_ptr<const Symbol> symbol(std::string_view name) const;
    std::optional<PixelsRef> image(std::string_view name) const;

    // Premultiplied 0xAARRGGBB, row after row.
    std::vector<std::uint32_t> pixels(const PixelsRef& ref) const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

}  // namespace tovaris
