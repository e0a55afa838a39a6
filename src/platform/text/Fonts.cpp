/*
 * Opens font files through FreeType on first use, measures letters, and renders them to coverage
 * bitmaps that each font caches. Fonts owns the library and the font objects, while the faces
 * belong to the library. Measuring works in unscaled font units and rendering sets the size of the
 * face, so the two do not disturb each other.
 */
#include "platform/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace tovaris {
namespace {

struct Family {
    std::string_view name;
    std::string_view file;
};

// The first entry is the fallback that Fonts::get uses for an unknown name, so the order matters.
constexpr std::array<Family, 4> FAMILIES{{{"BIZ UDGothic", "BIZUDGothic-Bold.ttf"},
                                          {"RocknRoll One", "RocknRollOne-Regular.ttf"},
                                          {"Reggae One", "ReggaeOne-Regular.ttf"},
                                          {"Yusei Magic", "YuseiMagic-Regular.ttf"}}};

constexpr size_t MAX_CACHED_GLYPHS = 2000;

// FreeType measures in 64ths of a pixel. Quarter pixels are fine enough, and let a zoom reuse glyphs.
long toSubpixels(double pixels) {
    // For example, 10.3 pixels become 41 quarters, which is 656 or 10.25 pixels.
    return std::lround(pixels * 4) * 16;
}

Glyph copyOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& bitmap = rendered.bitmap;
    // FreeType counts the top upwards from the baseline, whereas Glyph counts downwards, hence the
    // sign.
    Glyph glyph{rendered.left, -rendered.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    // Rounded up to a multiple of four: a width of 13 gives 16. The padding bytes stay zero.
    glyph.stride = (glyph.width + 3) / 4 * 4;
    glyph.coverage.resize(static_cast<size_t>(glyph.stride) * bitmap.rows);
    for (std::ptrdiff_t row = 0; row < glyph.height; ++row) {
        // The source rows are `pitch` bytes apart, which need not equal the stride, so each row is
        // copied by itself.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, glyph.width,
                    glyph.coverage.begin() + row * glyph.stride);
    }
    return glyph;
}

class FreeTypeFont : public Font {
public:
    FreeTypeFont(FT_Library library, const std::filesystem::path& file) : library_(library) {
        if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
            throw std::runtime_error("cannot read the font " + file.string());
        }
    }

    bool has(char32_t character) const override { return FT_Get_Char_Index(face_, character) != 0; }

    // Scales linearly, without the quarter-pixel rounding of glyph(): 500 units in an em of 1000
    // at size 24 give 12 pixels. A character the font lacks has index 0 and gets the width of the
    // missing-letter glyph.
    double advance(char32_t character, double size) const override {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        return static_cast<double>(units) * size / face_->units_per_EM;
    }

    const Glyph& glyph(char32_t character, double size, double outline) const override {
        const std::tuple key{character, toSubpixels(size), toSubpixels(outline)};
        if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
        // Drops everything at once, which ends any reference handed out earlier. Callers must
        // therefore finish with one glyph before asking for the next.
        if (cache_.size() >= MAX_CACHED_GLYPHS) cache_.clear();
        Glyph made = render(character, toSubpixels(size), toSubpixels(outline));
        // Japanese text wants its leaders at mid-height, where the fonts only put them through a shaper.
        if (character == U'…' || character == U'‥') {
            // The middle of the letter lies 0.38 of the size above the baseline. At size 24, a row
            // of dots 4 pixels high gets top -11.
            made.top = static_cast<int>(std::lround((0.5 - ASCENT) * size - made.height / 2.0));
        }
        return cache_[key] = std::move(made);
    }

private:
    // Gives an empty glyph on failure, which the caller caches like any other. At 72 dpi a point
    // equals a pixel, so the size passes through unconverted.
    Glyph render(char32_t character, long size, long outline) const {
        FT_Glyph shape = nullptr;
        if (size <= 0 || FT_Set_Char_Size(face_, 0, size, 72, 72) != 0 ||
            FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &shape) != 0) {
            return {};
        }
        if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(library_, &stroker) == 0) {
            FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The last argument frees the plain shape and puts the stroked one in its place.
            // Without a stroker the letter is rendered with no outline.
            FT_Glyph_Stroke(&shape, stroker, 1);
            FT_Stroker_Done(stroker);
        }
        // Success replaces the shape by a bitmap glyph, and only then is the cast below valid.
        // Either way one glyph is left to free.
        const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        Glyph glyph = rendered ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
        FT_Done_Glyph(shape);
        return glyph;
    }

    FT_Library library_;
    FT_Face face_ = nullptr;  // ends with the library
    mutable std::map<std::tuple<char32_t, long, long>, Glyph> cache_;
};

}  // namespace

double Font::width(std::u32string_view text, double size) const {
    double total = 0;
    for (const char32_t character : text) total += advance(character, size);
    return total;
}

struct Fonts::State {
    std::filesystem::path folder;
    FT_Library library = nullptr;
    std::array<std::unique_ptr<FreeTypeFont>, FAMILIES.size()> fonts;
};

Fonts::Fonts(std::filesystem::path folder) : state_(std::make_unique<State>(State{std::move(folder)})) {
    if (FT_Init_FreeType(&state_->library) != 0) throw std::runtime_error("cannot start FreeType");
}

Fonts::~Fonts() {
    // Runs before the font objects are destroyed. That works because FreeTypeFont does not touch
    // its face on destruction.
    FT_Done_FreeType(state_->library);
}

const Font& Fonts::get(std::string_view family) {
    const auto* found = std::ranges::find(FAMILIES, family, &Family::name);
    const size_t index = found == FAMILIES.end() ? 0 : found - FAMILIES.begin();
    auto& font = state_->fonts[index];
    // A file that cannot be read throws here and leaves the slot empty, so the next request tries
    // again.
    if (!font) font = std::make_unique<FreeTypeFont>(state_->library, state_->folder / FAMILIES[index].file);
    return *font;
}

}  // namespace tovaris
