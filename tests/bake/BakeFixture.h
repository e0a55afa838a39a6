/*
 * Drives a bake end to end: a test writes files under `content`, runs the bake into `output`, then
 * opens the result with a new `ArtFiles` and checks symbols and pixels. Both folders lie in one
 * temporary folder that belongs to the test, so repeated bakes within a test build on each other.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "bake/Bake.h"
#include "pilot/Driver.h"
#include "platform/Files.h"
#include "platform/art/ArtFiles.h"
#include "support/Printers.h"

namespace tovaris {

// A content folder to write into, and the library baked from it.
class BakeFixture : public testing::Test {
protected:
    // The body begins on line 2.
    static std::string svg(const std::string& body, const std::string& attributes = {}) {
        return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>";
    }

    static const PlacedChild& child(const Symbol& symbol, std::string_view name) {
        const auto found = std::ranges::find(symbol.children, name, &PlacedChild::name);
        if (found == symbol.children.end()) throw std::runtime_error("no child " + std::string(name));
        return *found;
    }

    // Throws when the child is absent or holds art other than a group.
    static const Symbol& inner(const Symbol& symbol, std::string_view name) {
        return *std::get<GroupArt>(child(symbol, name).art).symbol;
    }

    static std::vector<std::string> names(const Symbol& symbol) {
        std::vector<std::string> found;
        for (const auto& placed : symbol.children) found.push_back(placed.name);
        return found;
    }

    void put(const std::string& file, const std::string& text) {
        files::write(content / file, text, files::Durability::Cached);
    }

    bake::BakeReport bakeContent(std::vector<std::string> only = {}) {
        return bake::bake(
            {content, output, TOVARIS_SOURCE_DIR "/content", defaultInstallDir() / "fonts", only});
    }

    // Opened anew on each call, so it reads what the latest bake left.
    ArtFiles library() const { return ArtFiles(output / "art"); }

    std::uint32_t pixelAt(const PixelsRef& ref, int x, int y) const {
        return library().pixels(ref).at(y * ref.width + x);
    }

    // Declared first because the two paths below are initialised from it.
    TempDir folder;
    std::filesystem::path content = folder.path() / "content";
    std::filesystem::path output = folder.path() / "output";
};

}  // namespace tovaris
