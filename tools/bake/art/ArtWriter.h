#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "bake/Faults.h"
#include "platform/art/ArtFormat.h"

namespace tovaris::bake {

// The painted pixels of one layer, as stored.
struct Picture {
    std::string key;
    art::PixelHeader header;

    Rect bounds() const { return {1.0 * header.x, 1.0 * header.y, 1.0 * header.width, 1.0 * header.height}; }
    // As an image that shows `frame`, a rectangle of whole units around the bounds.
    PixelsRef framed(const Rect& frame) const;
};

// Fills an art folder. Safe to use from any thread.
//
// A picture is filed under the hash of its markup. That alone makes baking incremental and lets chapters
// share layers: every run composes all the markup anew, which is quick, and renders only what has no file
// yet.
class ArtWriter {
public:
    explicit ArtWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Throws a Fault at `place` if the markup paints nothing.
    Picture picture(const std::string& markup, const std::optional<Rect>& window, const Place& place);

    void addSymbol(const Symbol& symbol);
    void addImage(const std::string& name, const PixelsRef& pixels, const Place& place);

    void writeIndex() const;
    // Removes the files that this run did not ask for.
    void removeStaleFiles() const;

    const art::Index& index() const { return index_; }
    int renderedCount() const { return rendered_; }

private:
    art::PixelHeader loadOrRender(const std::string& key, const std::string& markup,
                                  const std::optional<Rect>& window);

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::string, std::shared_future<art::PixelHeader>> pictures_;
    art::Index index_;
    std::atomic<int> rendered_ = 0;
};

}  // namespace tovaris::bake
