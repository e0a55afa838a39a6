/*
 * Finds art by name in an index that is read once, in the constructor, and reads symbols and
 * pixels from disk anew on each request. A pixel file may hold just the painted part of a picture;
 * the margins in the reference's key say where that part lies in the full size.
 */
#include "platform/art/ArtFiles.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/PixelBuffer.h"
#include "platform/art/ArtFormat.h"

namespace tovaris {
namespace {

template <class Decoder>
auto decodeFile(const std::filesystem::path& file, Decoder decode) {
    const auto bytes = files::read(file);
    try {
        // Thrown inside the try, so that it gains the file's name like the decoders' errors. Their
        // texts are therefore only the end of a sentence, as in "The art file ... is cut short".
        if (!bytes) throw std::runtime_error("missing");
        return decode(*bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("The art file " + file.string() + " is " + error.what());
    }
}

std::vector<std::uint32_t> decodeWithMargins(std::string_view bytes, const art::PixelKey& key,
                                             const PixelsRef& ref) {
    const auto stored = art::decodePixelHeader(bytes);
    // Needs only the header, so a mismatch is found before the pixels are unpacked.
    if (key.leftMargin < 0 || key.leftMargin + stored.width > ref.width || key.topMargin < 0 ||
        key.topMargin + stored.height > ref.height)
        throw std::runtime_error("of the wrong size");
    auto painted = art::decodePixels(bytes);
    // With equal sizes the check above leaves room only for margins of 0.
    if (stored.width == ref.width && stored.height == ref.height) return painted;

    // The margins stay 0, which is fully transparent. With a width of 20, a left margin of 3 and a
    // top margin of 2, the first stored row starts at pixel 2 * 20 + 3 = 43.
    auto pixels = filledPixels(static_cast<std::size_t>(ref.width) * ref.height);
    for (int row = 0; row < stored.height; ++row)
        std::copy_n(painted.begin() + row * stored.width, stored.width,
                    pixels.begin() + (key.topMargin + row) * ref.width + key.leftMargin);
    return pixels;
}

}  // namespace

struct ArtFiles::Index {
    std::filesystem::path folder;
    art::Index names;
};

ArtFiles::ArtFiles(const std::filesystem::path& artFolder)
    : index_(new Index{artFolder, decodeFile(artFolder / art::INDEX_FILE, art::decodeIndex)}) {}

// Defined here because unique_ptr can delete an Index only where the type is complete.
ArtFiles::~ArtFiles() = default;

std::shared_ptr<const Symbol> ArtFiles::symbol(std::string_view name) const {
    const auto found = index_->names.symbols.find(name);
    if (found == index_->names.symbols.end()) return nullptr;
    return std::make_shared<Symbol>(
        decodeFile(index_->folder / art::SYMBOL_FOLDER / found->second, art::decodeSymbol));
}

std::optional<PixelsRef> ArtFiles::image(std::string_view name) const {
    const auto found = index_->names.images.find(name);
    if (found == index_->names.images.end()) return std::nullopt;
    return found->second;
}

std::vector<std::uint32_t> ArtFiles::pixels(const PixelsRef& ref) const {
    const auto key = art::PixelKey::parse(ref.key);
    return decodeFile(index_->folder / art::PIXEL_FOLDER / key.file,
                      [&](std::string_view bytes) { return decodeWithMargins(bytes, key, ref); });
}

}  // namespace tovaris
