#pragma once

// The files of the art library, as the baker writes and ArtFiles reads them:
//
//   index            every symbol and image by name
//   symbols/KEY      one symbol with its inner groups
//   pixels/KEY       a header, then zstd-compressed premultiplied ARGB32
//
// A key is a hash, so equal things share a file. Numbers are in the byte order of the machine that baked
// them. The decoders throw std::runtime_error on damaged bytes.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/Symbol.h"

namespace tovaris::art {

// Raise it whenever these files, or the pixels that a drawing yields, change.
constexpr std::uint32_t FORMAT_VERSION = 1;

constexpr std::string_view INDEX_FILE = "index";
constexpr std::string_view SYMBOL_FOLDER = "symbols";
constexpr std::string_view PIXEL_FOLDER = "pixels";

struct Index {
    std::map<std::string, std::string, std::less<>> symbols;  // name to key
    std::map<std::string, PixelsRef, std::less<>> images;
};

struct PixelHeader {
    // Where the pixels lie in their drawing.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t uniformColor = 0;  // that of every pixel; 0 if they differ
};

// The key of a PixelsRef. Only painted pixels are stored; a larger image has clear margins around them.
struct PixelKey {
    std::string file;
    int leftMargin = 0;
    int topMargin = 0;

    static PixelKey parse(std::string_view key);
    std::string text() const;
};

std::string encodeIndex(const Index& index);
Index decodeIndex(std::string_view bytes);

std::string encodeSymbol(const Symbol& symbol);
Symbol decodeSymbol(std::string_view bytes);

constexpr std::size_t PIXEL_HEADER_SIZE = 24;
std::string encodePixels(const PixelHeader& header, std::span<const std::uint32_t> pixels);
PixelHeader decodePixelHeader(std::string_view bytes);
std::vector<std::uint32_t> decodePixels(std::string_view bytes);

}  // namespace tovaris::art
