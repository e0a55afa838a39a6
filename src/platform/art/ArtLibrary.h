#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtFiles.h"
#include "platform/display/BitmapData.h"

namespace tovaris {

// The shipped art by name. Images are decoded when first drawn.
class ArtLibrary {
public:
    explicit ArtLibrary(const std::filesystem::path& artFolder);

    // None for a name that the library lacks.
    std::shared_ptr<const Symbol> symbol(std::string_view name);
    // A new image object for each call, so disposing it harms no other user; none for an unknown name.
    Ref<BitmapData> image(std::string_view name);
    // The pixels of a drawing, shared by all clips that show it.
    Ref<BitmapData> picture(const PixelsRef& ref);

    // Lays another folder of baked art, or a symbol or image made in code, over the library. For fixtures.
    void addFolder(const std::filesystem::path& artFolder);
    void addSymbol(Symbol symbol);
    void addImage(std::string name, BitmapData image);

    // Drops the pixels of the images used longest ago, down to the budget. They return when next drawn.
    void trim(size_t budgetBytes);

private:
    Ref<BitmapData> lazyImage(const PixelsRef& ref);

    std::vector<std::shared_ptr<ArtFiles>> folders_;  // the topmost first
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> madeSymbols_;
    std::map<std::string, BitmapData, std::less<>> madeImages_;
    std::map<std::string, std::weak_ptr<BitmapData>, std::less<>> pictures_;
    std::vector<std::weak_ptr<BitmapData>> images_;
};

}  // namespace tovaris
