/*
 * Turns simple markup into styled characters, and plain text into markup. parseHtml cuts its input
 * into text and tags and feeds them in order to a Parser, which keeps a stack of formats for
 * nested font tags and a pending line break for ended paragraphs. Text takes the format on top of
 * the stack at the moment it is added.
 */
#include "platform/text/Html.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/Utf8.h"

namespace tovaris {
namespace {

struct Entity {
    std::string_view name;
    char character;
};

constexpr std::array<Entity, 6> ENTITIES{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", ' '}}};

constexpr double MAX_SIZE = 400;

// Works in a single pass, so "&amp;lt;" becomes "&lt;" and is not decoded again. An unknown entity
// stays as it is written.
std::string unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto* entity =
            std::ranges::find_if(ENTITIES, [&](const Entity& e) { return text.starts_with(e.name); });
        const bool found = entity != ENTITIES.end();
        // The first half of "\r\n" is dropped, and a lone '\r' becomes '\n'.
        if (!text.starts_with("\r\n")) plain += found ? entity->character : text[0] == '\r' ? '\n' : text[0];
        text.remove_prefix(found ? entity->name.size() : 1);
    }
    return plain;
}

// Where the attribute's value begins, past any quote and "#"; null if the tag lacks it.
const char* valueOf(const std::string& tag, std::string_view attribute) {
    const size_t at = tag.find(attribute);
    if (at == std::string::npos) return nullptr;
    // With nothing after the attribute this points at the closing null, which the number parsers
    // read as 0. For color="#ff8800" it points at the first f, and parsing stops at the quote.
    return tag.c_str() + std::min(tag.find_first_not_of("= \"'#", at + attribute.size()), tag.size());
}

class Parser {
public:
    explicit Parser(const TextFormat& format) : formats_{format} {}

    void text(std::string_view escaped) { append(unescape(escaped)); }

    void tag(std::string tag) {
        for (char& letter : tag) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // The search starts at 1 to keep the slash of "/p", while "br/" still gives "br".
        const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "br") append("\n");
        if (name == "/p") paragraphEnded_ = true;
        if (name == "font") openFont(tag);
        // The base format is never popped, so a stray closing tag does no harm and back() always
        // has an element.
        if (name == "/font" && formats_.size() > 1) formats_.pop_back();
    }

    std::vector<StyledChar> result() { return std::move(characters_); }

private:
    void append(std::string plain) {
        // Returns before the flag is cleared, so empty text between two tags does not use up the
        // pending break.
        if (plain.empty()) return;
        if (std::exchange(paragraphEnded_, false)) plain.insert(0, "\n");
        std::ranges::copy(styled(plain, formats_.back()), std::back_inserter(characters_));
    }

    void openFont(const std::string& tag) {
        TextFormat format = formats_.back();
        // The leading space in the name keeps it from matching the tail of a longer word.
        if (const char* color = valueOf(tag, " color"))
            format.color = std::strtoul(color, nullptr, 16) & 0xFFFFFF;
        if (const char* size = valueOf(tag, " size")) {
            // A value that is not a number reads as 0 and becomes 1.
            format.size = std::clamp(static_cast<double>(std::strtol(size, nullptr, 10)), 1.0, MAX_SIZE);
        }
        // Pushed even when the tag sets nothing, so that its closing tag has a format to pop.
        formats_.push_back(std::move(format));
    }

    std::vector<TextFormat> formats_;
    std::vector<StyledChar> characters_;
    bool paragraphEnded_ = false;  // The line break is written only if more text follows.
};

}  // namespace

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto* entity = std::ranges::find(ENTITIES, character, &Entity::character);
        // A space would match the entry of "&nbsp;", so it is let through unchanged.
        if (entity == ENTITIES.end() || character == ' ') {
            escaped += character;
        } else {
            escaped += entity->name;
        }
    }
    return escaped;
}

std::vector<StyledChar> parseHtml(std::string_view html, const TextFormat& format) {
    Parser parser(format);
    for (;;) {
        const size_t open = html.find('<');
        const size_t close = html.find('>', open);
        parser.text(html.substr(0, open));
        // Also ends the loop at a '<' that is never closed, dropping the rest: "a < b" gives "a ".
        if (close == std::string_view::npos) return parser.result();
        parser.tag(std::string(html.substr(open + 1, close - open - 1)));
        html.remove_prefix(close + 1);
    }
}

}  // namespace tovaris
