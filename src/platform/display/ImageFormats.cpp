// BitmapData's reading and writing of image files, over SDL2_image.

#include <SDL_image.h>

#include <stdexcept>

#include "platform/display/BitmapData.h"

namespace tovaris {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Divides the alpha out of each channel, rounding down: 0x80400000 has alpha 128 and red 64, and
// 64 * 255 / 128 gives 127, so the result is 0x807F0000. Alpha 0 is returned early because it
// would divide by zero. The cap at 255 keeps a channel larger than its alpha from spilling into
// its neighbour.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Ref<BitmapData> BitmapData::decode(std::string_view bytes) {
    if (bytes.empty()) return nullptr;
    // The stream reads the caller's bytes in place, and the argument 1 lets the loader close it,
    // also on failure.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return nullptr;
    // Files decode to various pixel layouts, so they are brought to one 32-bit format first.
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return nullptr;
    auto image = std::make_shared<BitmapData>(argb->w, argb->h);
    // The surface's rows may be padded, hence its own pitch; the image's rows are packed at 4
    // bytes a pixel.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image->editPixels().data(), argb->w * 4);
    return image;
}

namespace {

// Writes the picture, with straight alpha, through one of the library's encoders.
std::string encoded(const BitmapData& image, const std::function<int(SDL_Surface*, SDL_RWops*)>& encode) {
    // The surface borrows this buffer instead of copying it, so the buffer is declared first and
    // destroyed last.
    std::vector<std::uint32_t> straight;
    straight.reserve(image.pixels().size());
    for (const std::uint32_t pixel : image.pixels()) straight.push_back(unpremultiplied(pixel));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width(), image.height(),
                                                             32, image.width() * 4, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);

    // A memory stream cannot grow, so room is set aside beforehand: 10 by 10 pixels get 100 * 5 +
    // 4096 = 4596 bytes, against 400 of raw pixels.
    std::string bytes(straight.size() * 5 + 4096, '\0');  // more than it takes uncompressed
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = surface && encode(surface.get(), out) == 0;
    // The write position is the length of the file and has to be read before the stream is closed.
    bytes.resize(SDL_RWtell(out));
    SDL_RWclose(out);
    if (!written) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

}  // namespace

std::string BitmapData::encodePng() const {
    // The 0 leaves the stream open, since encoded still asks for its position and closes it.
    return encoded(*this,
                   [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string BitmapData::encodeJpeg(int quality) const {
    return encoded(*this, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

}  // namespace tovaris
