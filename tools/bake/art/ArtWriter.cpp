/*
 * Renders layer markup into files named by a hash, and keeps the index that leads from names to
 * those files. Jobs call picture() for pixels, found on disk or rendered, and then enter symbols
 * and images by name. Writing the index and removing stale files read the collected maps without a
 * lock, so both must wait until the jobs have ended.
 */
#include "bake/art/ArtWriter.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "bake/Text.h"
#include "bake/svg/Raster.h"

namespace tovaris::bake {
namespace fs = std::filesystem;
namespace {

std::string keyOf(std::string_view bytes) {
    constexpr std::size_t KEY_LENGTH = 20;
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                    bytes.size()),
        g_free);
    // An MD5 checksum is 32 hex digits long, of which the key keeps the first 20. The digest is
    // freed by g_free on return.
    return {digest.get(), KEY_LENGTH};
}

std::optional<art::PixelHeader> storedHeader(const fs::path& file) {
    std::string bytes(art::PIXEL_HEADER_SIZE, '\0');
    // A file shorter than a header fails the read and counts as absent, so its picture is rendered
    // again.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    try {
        return art::decodePixelHeader(bytes);
    } catch (const std::runtime_error&) {
        return std::nullopt;  // of another format version
    }
}

// Gives the one colour that all pixels share, or else 0: {7, 7} gives 7, while {7, 8} and an empty
// list give 0.
std::uint32_t uniformColor(const std::vector<std::uint32_t>& pixels) {
    const bool uniform = std::ranges::adjacent_find(pixels, std::not_equal_to{}) == pixels.end();
    return uniform && !pixels.empty() ? pixels.front() : 0;
}

// Keys needs only contains(), so a set of names and a map keyed by them both serve.
template <class Keys>
void removeAllBut(const fs::path& folder, const Keys& keys) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!keys.contains(entry.path().filename().string())) fs::remove(entry.path());
}

}  // namespace

PixelsRef Picture::framed(const Rect& frame) const {
    // The margins are the distance from the frame's corner to the picture's: a picture at x 12 in
    // a frame from x 10 has a left margin of 2.
    const art::PixelKey withMargins{key, header.x - static_cast<int>(frame.x),
                                    header.y - static_cast<int>(frame.y)};
    return {withMargins.text(), static_cast<int>(frame.width), static_cast<int>(frame.height)};
}

Picture ArtWriter::picture(const std::string& markup, const std::optional<Rect>& window, const Place& place) {
    const Rect crop = window.value_or(Rect{});
    // The window is part of the key, because the same markup cropped differently gives other
    // pixels.
    const auto key = keyOf(fmt::format("{} {} {} {} {}", crop.x, crop.y, crop.width, crop.height, markup));

    // The first thread to ask does the work, and the others wait for its result.
    std::packaged_task<art::PixelHeader()> task([&] { return loadOrRender(key, markup, window); });
    std::unique_lock lock(mutex_);
    // Every caller prepares a task, but only the one whose key is new gets to run it. The rest
    // take the future already stored and drop their own.
    const auto [entry, first] = pictures_.try_emplace(key, task.get_future());
    const auto header = entry->second;
    // Rendering must happen outside the lock, or every other thread would wait for it even when
    // asking for a different picture.
    lock.unlock();
    if (first) task();

    try {
        // A failed render is kept in the future and thrown again by get(), so each layer that uses
        // the markup reports it at its own place.
        if (header.get().width == 0) throw Fault(place, "this layer paints nothing that can be seen");
        return {key, header.get()};
    } catch (const RenderError& error) {
        throw Fault(place, fmt::format("this layer cannot be rendered: {}", error.what()));
    }
}

art::PixelHeader ArtWriter::loadOrRender(const std::string& key, const std::string& markup,
                                         const std::optional<Rect>& window) {
    const auto file = folder_ / art::PIXEL_FOLDER / key;
    if (const auto stored = storedHeader(file)) return *stored;
    const auto raster = renderPainted(markup, window);
    const art::PixelHeader header{raster.x, raster.y, raster.width, raster.height,
                                  uniformColor(raster.pixels)};
    writeOutput(file, art::encodePixels(header, raster.pixels));
    // Counted after the write, so a picture loaded from disk or one that failed is left out.
    ++rendered_;
    return header;
}

void ArtWriter::addSymbol(const Symbol& symbol) {
    const auto bytes = art::encodeSymbol(symbol);
    const auto key = keyOf(bytes);
    writeOutput(folder_ / art::SYMBOL_FOLDER / key, bytes);
    const std::lock_guard lock(mutex_);
    // A later symbol of the same name replaces the entry, and symbols with equal bytes share one
    // file.
    index_.symbols[symbol.name] = key;
}

void ArtWriter::addImage(const std::string& name, const PixelsRef& pixels, const Place& place) {
    const std::lock_guard lock(mutex_);
    // The first image keeps the name, and the fault falls on the later one.
    if (!index_.images.try_emplace(name, pixels).second)
        throw Fault(place, fmt::format("there is another image named {}", name));
}

void ArtWriter::writeIndex() const {
    writeOutput(folder_ / art::INDEX_FILE, art::encodeIndex(index_));
}

void ArtWriter::removeStaleFiles() const {
    std::set<std::string> symbolKeys;
    // The index maps names to keys, while the files are named by key, so the keys are gathered
    // first.
    for (const auto& [name, key] : index_.symbols) symbolKeys.insert(key);
    removeAllBut(folder_ / art::SYMBOL_FOLDER, symbolKeys);
    // This map also holds the pictures that were found on disk, so files reused by this run stay.
    removeAllBut(folder_ / art::PIXEL_FOLDER, pictures_);
}

}  // namespace tovaris::bake
