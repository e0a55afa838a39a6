#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"

namespace tovaris {

// A box of text with its top left corner at the origin. Text beyond the box is cut off.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, TextFormat format = {});

    bool centredVertically = false;
    // The box grows and shrinks in height with its text.
    bool autoHeight = false;
    // A tap gives the field the keyboard.
    bool input = false;
    int maxChars = 0;  // of typed or pasted text; 0 for no limit
    // If not empty, the only characters that can be typed or pasted.
    std::u32string allowedChars;
    Signal<> edited;

    // Plain text; "\n", "\r" and "\r\n" end a line, and read back as "\n".
    std::string text() const;
    void setText(std::string_view text);
    // Markup as parseHtml reads it (platform/text/Html.h), read back as it was set.
    const std::string& htmlText() const { return html_; }
    void setHtmlText(std::string html);

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    double textWidth() const { return layout()->width; }
    double textHeight() const { return layout()->height; }
    int numLines() const { return layout()->lines; }
    void setWidth(double width) override;
    void setHeight(double height) override { height_ = height; }

    // The keyboard, for an input field.
    void type(std::string_view typed);
    void backspace();

    Rect localBounds() const override;
    void paint(DrawList& list, const DrawState& state) const override;
    Hit hit(Point local) override;

private:
    const std::shared_ptr<const TextLayout>& layout() const;
    void paintCaret(DrawList& list, const DrawState& state) const;

    double width_;
    double height_;
    TextFormat format_;
    bool wordWrap_ = true;
    std::string html_;
    mutable std::shared_ptr<const TextLayout> layout_;  // none while out of date
};

}  // namespace tovaris
