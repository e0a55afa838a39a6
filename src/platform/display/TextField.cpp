/*
 * Keeps the content of a text box as markup and derives the rest from it. Plain text is read by
 * parsing the markup, and typing edits that plain text and stores it back escaped. The layout is a
 * cache: the setters that affect it drop it, and the next measurement or drawing builds it again.
 */
#include "platform/display/TextField.h"

#include "platform/Runtime.h"
#include "platform/Utf8.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawList.h"
#include "platform/text/Html.h"

namespace tovaris {

TextField::TextField(double width, double height, TextFormat format)
    : width_(width), height_(height), format_(std::move(format)) {}

std::string TextField::text() const {
    std::string plain;
    for (const auto& styledChar : parseHtml(html_, format_)) plain += encodeUtf8(styledChar.character);
    return plain;
}

void TextField::setText(std::string_view text) {
    setHtmlText(escapeHtml(text));
}

void TextField::setHtmlText(std::string html) {
    // Setting the same markup again keeps the layout, so it costs no new parsing.
    if (html == html_) return;
    html_ = std::move(html);
    layout_.reset();
}

void TextField::setFormat(TextFormat format) {
    format_ = std::move(format);
    layout_.reset();
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    layout_.reset();
}

void TextField::setWidth(double width) {
    width_ = width;
    layout_.reset();
}

void TextField::type(std::string_view typed) {
    // The edit works on plain text, so styling in the markup is gone afterwards.
    std::u32string content = decodeUtf8(text());
    for (const char32_t character : decodeUtf8(typed)) {
        // Without a list, control characters are dropped, line ends among them.
        const bool allowed =
            allowedChars.empty() ? character >= U' ' : allowedChars.find(character) != content.npos;
        // The limit counts code points, not bytes. Text that is already longer is kept but cannot
        // grow.
        if (allowed && (maxChars == 0 || std::ssize(content) < maxChars)) content += character;
    }
    setText(encodeUtf8(content));
    edited.emit();
}

void TextField::backspace() {
    std::u32string content = decodeUtf8(text());
    if (content.empty()) return;
    // Removes one code point, so a separate combining accent goes before its letter.
    content.pop_back();
    setText(encodeUtf8(content));
    edited.emit();
}

Rect TextField::localBounds() const {
    return {0, 0, width_, autoHeight ? textHeight() : height_};
}

DisplayObject::Hit TextField::hit(Point local) {
    const bool touched = localBounds().contains(local);
    return {touched, touched && mouseEnabled ? this : nullptr};
}

const std::shared_ptr<const TextLayout>& TextField::layout() const {
    if (!layout_) {
        const Font& font = runtime().fonts().get(format_.font);
        layout_ =
            std::make_shared<TextLayout>(layOut(parseHtml(html_, format_), font, format_, width_, wordWrap_));
    }
    return layout_;
}

void TextField::paint(DrawList& list, const DrawState& state) const {
    const Rect box = localBounds();
    // The clip is wider than the box by the outline, which would otherwise be cut at the edges.
    const double rim = format_.outlineWidth;
    DrawState inside = state.clippedTo({-rim, -rim, box.width + 2 * rim, box.height + 2 * rim});
    // At least one line high, so that an empty field still centres its caret as if it held a line.
    // Text of height 60 in a box of 40 moves up by 10 and loses both ends equally.
    const double height = std::max(textHeight(), format_.size * format_.lineSpacing);
    if (centredVertically) inside.matrix = inside.matrix * Matrix::translation(0, (box.height - height) / 2);
    if (!html_.empty()) {
        const TextDrawing drawing{layout(), &runtime().fonts().get(format_.font), format_.outlineColor, rim};
        const double overhang = rim + format_.size / 4;
        list.add(drawing, {-rim, -overhang, box.width + 2 * rim, height + 2 * overhang}, inside);
    }
    if (runtime().stage().focus.lock().get() == this) paintCaret(list, inside);
}

void TextField::paintCaret(DrawList& list, const DrawState& state) const {
    constexpr double WIDTH = 2;
    // In an empty field the caret skips half the extra line spacing: size 20 with spacing 1.5 puts
    // it at y = 5.
    Rect caret{format_.align == TextAlign::center ? width_ / 2 : 0,
               format_.size * (format_.lineSpacing - 1) / 2, WIDTH, format_.size};
    if (!layout()->characters.empty()) {
        const PlacedChar& last = layout()->characters.back();
        caret.x = last.x + runtime().fonts().get(format_.font).advance(last.character, last.size);
        caret.y = last.baseline - format_.size * Font::ASCENT;
    }
    list.add(FillDrawing{caret, format_.color}, caret, state);
}

}  // namespace tovaris
