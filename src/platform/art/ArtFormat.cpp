/*
 * Turns art records into binary files and back. The table in members gives the fields of each
 * record, and both Writer and Reader recurse through it, so they agree on the order. A file starts
 * with the format version; numbers follow as they lie in memory, strings and lists after a 32-bit
 * count, variants after a one-byte index. A pixel file is such a header followed by pixels packed
 * with zstd. Reader throws when the data ends early or a value is out of range.
 */
#include "platform/art/ArtFormat.h"

#include <fmt/format.h>
#include <zstd.h>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "platform/PixelBuffer.h"

namespace tovaris::art {
namespace {

// Matters only for writing: unpacking does not need to know the level.
constexpr int COMPRESSION_LEVEL = 9;

// The members of each record in file order, said once for writing and reading alike.
template <class Record>
auto members(Record& r) {
    using T = std::remove_const_t<Record>;
    // The tuple holds references, const for Writer and writable for Reader, which fills the record
    // through them. A record type without a line here does not compile. Any change to a line
    // changes the file layout, so older files can be told apart only by a new FORMAT_VERSION.
    if constexpr (std::is_same_v<T, Index>) return std::tie(r.symbols, r.images);
    if constexpr (std::is_same_v<T, PixelHeader>)
        return std::tie(r.x, r.y, r.width, r.height, r.uniformColor);
    if constexpr (std::is_same_v<T, Point>) return std::tie(r.x, r.y);
    if constexpr (std::is_same_v<T, Rect>) return std::tie(r.x, r.y, r.width, r.height);
    if constexpr (std::is_same_v<T, MotionKey>) return std::tie(r.frame, r.value, r.easing);
    if constexpr (std::is_same_v<T, MotionTrack>) return std::tie(r.property, r.keys);
    if constexpr (std::is_same_v<T, FrameRange>) return std::tie(r.first, r.last);
    if constexpr (std::is_same_v<T, PixelsRef>) return std::tie(r.key, r.width, r.height);
    if constexpr (std::is_same_v<T, PictureArt>) return std::tie(r.pixels);
    if constexpr (std::is_same_v<T, SolidArt>) return std::tie(r.rect, r.color, r.alpha);
    if constexpr (std::is_same_v<T, GroupArt>) return std::tie(r.symbol);
    if constexpr (std::is_same_v<T, InstanceArt>) return std::tie(r.symbolName);
    if constexpr (std::is_same_v<T, Symbol>) return std::tie(r.name, r.frames, r.labels, r.clip, r.children);
    if constexpr (std::is_same_v<T, TextFormat>)
        return std::tie(r.font, r.size, r.color, r.align, r.lineSpacing, r.outlineColor, r.outlineWidth);
    if constexpr (std::is_same_v<T, FieldArt>)
        return std::tie(r.width, r.height, r.format, r.text, r.wordWrap, r.centredVertically, r.input);
    if constexpr (std::is_same_v<T, PlacedChild>)
        return std::tie(r.name, r.art, r.position, r.scaleX, r.scaleY, r.rotation, r.motion, r.shown);
}

class Writer {
public:
    Writer() { put(FORMAT_VERSION); }

    template <class T>
    void put(const T& value) {
        if constexpr (std::is_scalar_v<T>) {
            // The machine's byte order and the size of each type, enums included, thus become part
            // of the format.
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            // Strings, vectors and maps all come through here; the entries of a map go on to the
            // overload for pairs.
            put(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) put(item);
        } else {
            std::apply([this](const auto&... member) { (this->put(member), ...); }, members(value));
        }
    }
    template <class Key, class Value>
    void put(const std::pair<Key, Value>& entry) {
        put(entry.first);
        put(entry.second);
    }
    template <class... Kinds>
    void put(const std::variant<Kinds...>& value) {
        // The index is the position in the variant's list of types, so reordering that list
        // changes what existing files mean.
        put(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& held) { this->put(held); }, value);
    }
    void put(const std::optional<Rect>& rect) {
        put(rect.has_value());
        if (rect) put(*rect);
    }
    // Written out in full wherever it is held, so a symbol shared by two holders comes back as two
    // objects. It must not be null.
    void put(const std::shared_ptr<const Symbol>& symbol) { put(*symbol); }

    std::string bytes;
};

class Reader {
public:
    // Keeps only a view, so the bytes must outlive the reader. The records it returns own their
    // strings.
    explicit Reader(std::string_view bytes) : rest_(bytes) {
        if (read<std::uint32_t>() != FORMAT_VERSION) throw std::runtime_error("baked in another format");
    }

    template <class T>
    T read() {
        T value{};
        get(value);
        return value;
    }

private:
    template <class T>
    void get(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            // Copied because a value in the file need not be aligned for its type.
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
        } else {
            std::apply([this](auto&... member) { (this->get(member), ...); }, members(value));
        }
    }
    // Goes through a byte, since a bool may not hold a bit pattern other than those of true and
    // false.
    void get(bool& value) { value = read<std::uint8_t>() != 0; }
    void get(std::string& text) { text = take(read<std::uint32_t>()); }
    template <class T>
    void get(std::vector<T>& items) {
        // Nothing is reserved for the count. If it is larger than the data allows, reading ends
        // with "cut short" and not with a huge allocation.
        for (auto left = read<std::uint32_t>(); left > 0; --left) items.push_back(read<T>());
    }
    template <class T>
    void get(std::map<std::string, T, std::less<>>& entries) {
        // The key comes off the data first, as the argument is evaluated before get reads the
        // value into the new entry.
        for (auto left = read<std::uint32_t>(); left > 0; --left) get(entries[read<std::string>()]);
    }
    template <class... Kinds>
    void get(std::variant<Kinds...>& value) {
        const std::size_t kind = read<std::uint8_t>();
        if (kind >= sizeof...(Kinds)) throw std::runtime_error("damaged");
        // The type must be known when compiling, so the fold steps through all kinds and reads
        // only the one whose turn it is. For kind 2 the first two steps do nothing but count.
        std::size_t index = 0;
        ((index++ == kind ? void(value = read<Kinds>()) : void()), ...);
    }
    void get(std::optional<Rect>& rect) {
        if (read<bool>()) rect = read<Rect>();
    }
    void get(std::shared_ptr<const Symbol>& symbol) { symbol = std::make_shared<Symbol>(read<Symbol>()); }

    std::string_view take(std::size_t count) {
        // Every read ends up here, so this one test keeps them all within the data.
        if (count > rest_.size()) throw std::runtime_error("cut short");
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

template <class T>
std::string encode(const T& value) {
    Writer writer;
    writer.put(value);
    // Without the move the bytes would be copied, since a member is not moved on return by itself.
    return std::move(writer.bytes);
}

}  // namespace

PixelKey PixelKey::parse(std::string_view key) {
    PixelKey parsed;
    // Blanks separate the three parts, so the file name cannot contain one. "hat 3 2" gives the
    // file hat, left margin 3 and top margin 2.
    std::istringstream{std::string(key)} >> parsed.file >> parsed.leftMargin >> parsed.topMargin;
    return parsed;
}

std::string PixelKey::text() const {
    return fmt::format("{} {} {}", file, leftMargin, topMargin);
}

std::string encodeIndex(const Index& index) {
    return encode(index);
}

Index decodeIndex(std::string_view bytes) {
    return Reader(bytes).read<Index>();
}

std::string encodeSymbol(const Symbol& symbol) {
    return encode(symbol);
}

Symbol decodeSymbol(std::string_view bytes) {
    return Reader(bytes).read<Symbol>();
}

std::string encodePixels(const PixelHeader& header, std::span<const std::uint32_t> pixels) {
    // Room for the worst case; only the part that was really used is appended below.
    std::string packed(ZSTD_compressBound(pixels.size_bytes()), '\0');
    const auto size =
        ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size_bytes(), COMPRESSION_LEVEL);
    // zstd returns errors in place of the size, so this test must come before size is used as a
    // length.
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return encode(header).append(packed, 0, size);
}

PixelHeader decodePixelHeader(std::string_view bytes) {
    return Reader(bytes).read<PixelHeader>();
}

std::vector<std::uint32_t> decodePixels(std::string_view bytes) {
    const auto header = decodePixelHeader(bytes);
    // PIXEL_HEADER_SIZE must equal what encode writes for a header, version included, and so has
    // to follow any change to its members.
    const auto packed = bytes.substr(PIXEL_HEADER_SIZE);
    // Widened before multiplying, so that the product is not limited to the range of int.
    const auto count = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height);
    const auto size = count * sizeof(std::uint32_t);
    // Compares the size stated in the packed data with the header's before any memory is taken: 2
    // by 3 pixels need 24 bytes. zstd's values for an unknown size and an error are not multiples
    // of 4, so they fail here too.
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) throw std::runtime_error("damaged");
    auto pixels = filledPixels(count);
    // An error code differs from size as well, so one comparison covers failure and a short
    // result.
    if (ZSTD_decompress(pixels.data(), size, packed.data(), packed.size()) != size)
        throw std::runtime_error("damaged");
    return pixels;
}

}  // namespace tovaris::art
