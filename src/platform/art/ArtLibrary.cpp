/*
 * Looks a name up in layers: symbols and images made in code come first, then the baked folders
 * from the topmost down. Loaded symbols are cached by name, while pictures are shared by key
 * through weak pointers and live only as long as somebody holds them. Baked images start without
 * pixels and carry a loader, and images_ remembers them weakly so that trim can find those whose
 * pixels may go.
 */
#include "platform/art/ArtLibrary.h"

#include <algorithm>

namespace tovaris {

ArtLibrary::ArtLibrary(const std::filesystem::path& artFolder) {
    addFolder(artFolder);
}

void ArtLibrary::addFolder(const std::filesystem::path& artFolder) {
    folders_.insert(folders_.begin(), std::make_shared<ArtFiles>(artFolder));
    // The new folder may hide symbols that are already cached, so they are looked up again.
    // Pictures can stay, since equal keys mean equal pixels.
    symbols_.clear();
}

void ArtLibrary::addSymbol(Symbol symbol) {
    // Copied first, because the symbol is moved away before the map is indexed.
    std::string name = symbol.name;
    madeSymbols_[std::move(name)] = std::make_shared<Symbol>(std::move(symbol));
}

void ArtLibrary::addImage(std::string name, BitmapData image) {
    madeImages_.insert_or_assign(std::move(name), std::move(image));
}

std::shared_ptr<const Symbol> ArtLibrary::symbol(std::string_view name) {
    for (const auto* known : {&madeSymbols_, &symbols_}) {
        if (const auto found = known->find(name); found != known->end()) return found->second;
    }
    for (const auto& folder : folders_) {
        if (auto loaded = folder->symbol(name)) return symbols_[std::string(name)] = std::move(loaded);
    }
    return nullptr;
}

Ref<BitmapData> ArtLibrary::image(std::string_view name) {
    if (const auto made = madeImages_.find(name); made != madeImages_.end()) {
        return std::make_shared<BitmapData>(made->second);
    }
    for (const auto& folder : folders_) {
        if (const auto ref = folder->image(name)) return lazyImage(*ref);
    }
    return nullptr;
}

Ref<BitmapData> ArtLibrary::picture(const PixelsRef& ref) {
    auto& shared = pictures_[ref.key];
    auto image = shared.lock();
    if (!image) shared = image = lazyImage(ref);
    return image;
}

Ref<BitmapData> ArtLibrary::lazyImage(const PixelsRef& ref) {
    // Keys are made from the content, so any folder that has the key has the right pixels.
    auto load = [folders = folders_, ref] {
        // An error moves on to the next folder, and that of the last one reaches the caller. The
        // loader holds its own list of folders, so one added later does not affect it.
        for (size_t i = 0;; ++i) {
            try {
                return folders[i]->pixels(ref);
            } catch (const std::runtime_error&) {
                if (i + 1 == folders.size()) throw;
            }
        }
    };
    auto image = std::make_shared<BitmapData>(ref.width, ref.height, std::move(load));
    if (images_.size() == images_.capacity()) {
        std::erase_if(images_, [](const auto& known) { return known.expired(); });
    }
    images_.push_back(image);
    return image;
}

void ArtLibrary::trim(size_t budgetBytes) {
    std::vector<Ref<BitmapData>> decoded;
    size_t bytes = 0;
    for (const auto& known : images_) {
        if (auto image = known.lock(); image && image->droppableBytes() > 0) {
            bytes += image->droppableBytes();
            decoded.push_back(std::move(image));
        }
    }
    if (bytes <= budgetBytes) return;
    std::ranges::sort(decoded, {}, &BitmapData::lastUse);
    for (auto oldest = decoded.begin(); bytes > budgetBytes; ++oldest) {
        // Images of 60, 50 and 40 bytes, oldest first, with a budget of 100: dropping the first
        // leaves 90 and ends the loop.
        bytes -= (*oldest)->droppableBytes();
        (*oldest)->dropPixels();
    }
}

}  // namespace tovaris
