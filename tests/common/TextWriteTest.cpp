/*
 * Steps a text writer by hand and compares what its field shows after each step. `start` clears,
 * fills and starts the writer, so one fixture can run several texts in a row; font size, speed and
 * other settings stay until changed.
 */
#include "common/TextWrite.h"

#include "platform/display/TextField.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

using enum TextWrite::Process;

/// The field holds three lines of four characters.
struct TextWriteTest : testing::Test {
    void start(std::string_view text) {
        writer.clearText();
        writer.addText(text);
        writer.writeStart();
    }
    /// What the field shows after each of so many steps.
    std::vector<std::string> steps(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            writer.writeLoop();
            shown.push_back(field->text());
        }
        return shown;
    }

    BlankGame game;
    // 90 / 20 leaves room for four characters, and 90 / (20 * 1.5) for three lines. The writer
    // below takes this field, so the field is declared first.
    Ref<TextField> field = std::make_shared<TextField>(90, 90, TextFormat{.size = 20, .lineSpacing = 1.5});
    TextWrite writer{field};
};

TEST_F(TextWriteTest, WritesAtItsSpeedThenWaitsAFifthOfASecond) {
    writer.setWriteSpeed(3);
    start("あ𠮷");
    // At speed 3 the second character follows three steps after the first. It needs four bytes in
    // UTF-8 and must appear whole.
    EXPECT_THAT(steps(4), testing::ElementsAre("あ", "あ", "あ", "あ𠮷"));

    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(writer.writeLoop(), PROCESS_WAIT_AFTER_OUTPUT);
        writer.textAllWrite();  // A tap does not shorten the wait.
    }
    EXPECT_TRUE(writer.isStart());
    EXPECT_EQ(writer.writeLoop(), PROCESS_OUTPUT_END);
    EXPECT_FALSE(writer.isStart());
}

TEST_F(TextWriteTest, BreaksAndScrollsLinesAlikeStepByStepAndFastForwarded) {
    const std::pair<const char*, const char*> CASES[] = {
        {"あいうえおか", "あいうえ\nおか"}, {"a\n\nb", "a\n\nb"},     {"\na\r\nbΘ", "a\nb"},
        {"一\r二\r三\r四", "二\n三\n四"},   {"<br>&lt;", "<br>&lt;"},
    };
    for (const auto& [text, shown] : CASES) {
        // A fourth line pushes the first one out, and markup is written as plain characters.
        start(text);
        EXPECT_EQ(steps(30).back(), shown);
        start(text);
        writer.textAllWrite();
        EXPECT_EQ(field->text(), shown);
        // Showing the whole text at once does not end the run; the closing wait is still to come.
        EXPECT_TRUE(writer.isStart());
    }
}

TEST_F(TextWriteTest, ALargerFontWrapsSoonerAndAnOversizedCharacterIsPlacedAnyway) {
    writer.setFontSize(40);
    start("あいう");
    // Two characters of 40 fit into 90, so the third wraps.
    EXPECT_EQ(steps(3).back(), "あい\nう");

    writer.setFontSize(200);
    start("あい");
    writer.textAllWrite();
    // A character wider than the field still gets a line to itself; waiting for room would never
    // end.
    EXPECT_EQ(field->text(), "あ\nい");
}

TEST_F(TextWriteTest, APausedWriterIgnoresStepsAndFastForward) {
    start("あい");
    writer.writePause();
    writer.textAllWrite();
    EXPECT_EQ(writer.writeLoop(), PROCESS_NOT_STARTED);
    EXPECT_EQ(field->text(), "");
    writer.writeResume();
    EXPECT_EQ(steps(1).back(), "あ");
}

TEST_F(TextWriteTest, HiddenCharactersPauseAndDoNotSplitAColouredWord) {
    writer.setMachiNoDisp("_", 2);
    writer.setColor("ab", "#ff0000");
    start("a_b");
    writer.addText("a_");
    // The hidden `_` takes steps two and three, so `b` appears on the fourth.
    EXPECT_THAT(steps(7), testing::ElementsAre("a", "a", "a", "ab", "ab", "ab\na", "ab\na"));
    // `ab` is matched across the hidden character, so `b` is coloured; the later `a` has no `b`
    // after it and stays plain.
    EXPECT_THAT(field->htmlText(), testing::HasSubstr("<font color=\"#ff0000\">b</font><br>a"));
}

}  // namespace
}  // namespace tovaris
