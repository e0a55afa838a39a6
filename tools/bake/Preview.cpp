/*
 * Renders a single drawing to PNG, or unpacks one image of a baked library, without running a
 * bake.
 */
#include "bake/Preview.h"

#include "bake/svg/Layer.h"
#include "bake/svg/Raster.h"
#include "platform/art/ArtFiles.h"

namespace tovaris::bake {
namespace fs = std::filesystem;

void preview(const fs::path& svg, const fs::path& png, const PreviewOptions& options) {
    Sources sources;
    // Nothing reads these faults, so trouble in the shared files or the room does not stop a
    // preview. A Fault in the drawing itself is not caught and reaches the caller.
    Faults faultsOfOtherFiles;
    sources.share(options.content, faultsOfOtherFiles);
    const auto room = svg.parent_path() / "room.svg";  // lends its definitions to a tenant's close-ups
    if (fs::exists(room)) faultsOfOtherFiles.attempt([&] { sources.load(room); });

    const auto root = sources.load(svg, room);
    // An explicit crop wins over the viewBox, and a root with neither is shown by its own box.
    const Rect area = options.crop           ? *options.crop
                      : has(root, "viewBox") ? rectOf(root, "viewBox")
                                             : boxOf(root);
    writePng(renderArea(layerMarkup({root}, sources, {options.chapter, options.frame}), area, options.zoom),
             png);
}

void exportImage(const fs::path& artFolder, const std::string& name, const fs::path& png) {
    const ArtFiles files(artFolder);
    const auto image = files.image(name);
    if (!image) throw std::runtime_error("the library has no image " + name);
    writePng({0, 0, image->width, image->height, files.pixels(*image)}, png);
}

}  // namespace tovaris::bake
