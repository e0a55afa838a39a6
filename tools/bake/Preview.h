#pragma once

// Pictures for authors to look at.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace tovaris::bake {

struct PreviewOptions {
    std::filesystem::path content;  // for the shared definitions
    double zoom = 1;
    std::optional<Rect> crop;  // the viewBox by default
    std::optional<int> chapter;
    std::optional<int> frame;
};

// Renders a drawing as it is drawn, without motion.
void preview(const std::filesystem::path& svg, const std::filesystem::path& png,
             const PreviewOptions& options);

// Writes an image of a baked library as PNG.
void exportImage(const std::filesystem::path& artFolder, const std::string& name,
                 const std::filesystem::path& png);

}  // namespace tovaris::bake
