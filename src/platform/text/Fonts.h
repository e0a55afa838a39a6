#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovaris {

// One letter as coverage, placed relative to the pen on the baseline. Rows are `stride` bytes apart.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Of the letter size, the share above the baseline; the same in all the shipped fonts.
    static constexpr double ASCENT = 0.88;

    virtual ~Font() = default;
    virtual bool has(char32_t character) const = 0;
    virtual double advance(char32_t character, double size) const = 0;
    // The letter at `size` pixels, grown by `outline` pixels. Valid until the next call.
    virtual const Glyph& glyph(char32_t character, double size, double outline) const = 0;

    double width(std::u32string_view text, double size) const;
};

// The shipped fonts by family name, each opened on first use. An unknown family gives BIZ UDGothic.
class Fonts {
public:
    explicit Fonts(std::filesystem::path folder);
    ~Fonts();

    const Font& get(std::string_view family);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tovaris
