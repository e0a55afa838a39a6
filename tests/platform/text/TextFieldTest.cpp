/*
 * Checks how a text field turns markup or plain text into characters and measures, where it breaks
 * lines, and how it takes typed keys once a tap has chosen it.
 */
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include "pilot/Driver.h"
#include "platform/display/Stage.h"

namespace tovaris {
namespace {

TEST(TextField, ReadsMarkupButNotInPlainText) {
    Driver driver;
    TextField field(400, 100, {.size = 20, .lineSpacing = 1.5});
    field.setHtmlText("<P>あ<FONT SIZE=\"40\">い</FONT>う</P><p>&lt;&amp;lt;<br/>え<b</p>");
    EXPECT_EQ(field.text(), "あいう\n<&lt;\nえ");
    // The first line is the widest at 20 + 40 + 20 = 80. Lines are 1.5 times their largest size
    // high, so 60 + 30 + 30 = 120.
    EXPECT_EQ(field.textWidth(), 80);
    EXPECT_EQ(field.textHeight(), 120);

    field.setText("<br>\r\n\xE3\x81");
    EXPECT_EQ(field.text(), "<br>\n\uFFFD");
}

TEST(TextField, WrapsWithoutStrandingPunctuation) {
    Driver driver;
    TextField field(60, 100, {.size = 20});
    // Three full-width signs of size 20 fill the 60 pixels. In the second text う moves down with
    // the full stop, which may not begin a line, and leaves 40.
    const std::pair<const char*, double> widestLine[] = {
        {"あいうえ", 60}, {"あいう。", 40}, {"あい「う", 40}, {"ab cdef", 40}};
    for (const auto& [text, width] : widestLine) {
        field.setText(text);
        EXPECT_EQ(field.numLines(), 2) << text;
        EXPECT_EQ(field.textWidth(), width) << text;
    }
}

TEST(TextField, TakesTypingOnceTapped) {
    Driver driver;
    const auto field = runtime().stage().addNew<TextField>(200, 40);
    field->input = true;
    field->maxChars = 3;
    driver.tap(*field);
    // The line break takes no place: 1, 家 and 賃 fill the limit of three, 4 is dropped, and the
    // backspace then removes 賃.
    driver.type("1\n家賃4");
    field->backspace();
    EXPECT_EQ(field->text(), "1家");
    driver.tap(Point{300, 300});
    EXPECT_THROW(driver.type("5"), std::runtime_error);
}

}  // namespace
}  // namespace tovaris
