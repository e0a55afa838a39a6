#include "common/TextWrite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Main.h"
#include "loomkit/utility/Str.h"
#include "platform/display/TextField.h"
#include "platform/text/Html.h"

namespace tovaris {

namespace {

/// Stands for a line end in the queue, and may be written for one in a text.
constexpr std::string_view LINE_MARK = "Θ";
constexpr double WRAP_MARGIN = 3;
constexpr double END_WAIT_SECONDS = 0.2;
constexpr int ENDLESS_WAIT = 999999;

}  // namespace

// ---- Starting, stepping and clearing ----

void TextWrite::writeStart() {
    if (isStart()) return;
    state = State::WRITING;
    machiCnt = machiMax = defMachi;  // so that the first step writes at once
}

TextWrite::Process TextWrite::writeLoop() {
    const Process result = step();
    render();
    return result;
}

// One frame: at most one character or line end comes out. A hidden character, and one that has to move to a
// new line, cost no frame of their own: the step goes on with the next wait.
TextWrite::Process TextWrite::step() {
    if (pauseFlg || state == State::IDLE) return Process::PROCESS_NOT_STARTED;
    if (state == State::END_WAIT) return countEndWait();
    if (allOutput()) return beginEndWait();
    while (!allOutput() && ++machiCnt >= machiMax) {
        machiCnt = 0;
        const Moji& next = retArray[mojiCnt];
        if (next.text == LINE_MARK) return outputLineMark();
        if (machiDummyArray.contains(next.text)) {
            passHidden(next);
            continue;
        }
        if (!lineOpen) {
            openLine();  // a new line takes any character, even one wider than the field
        } else if (!fitsInLine(next)) {
            lineOpen = false;
            continue;
        }
        return output(next);
    }
    return Process::PROCESS_OUTPUTTING;
}

TextWrite::Process TextWrite::countEndWait() {
    if (++delayCnt < delayMax) return Process::PROCESS_WAIT_AFTER_OUTPUT;
    state = State::IDLE;
    return Process::PROCESS_OUTPUT_END;
}

// This step counts no frame of the wait.
TextWrite::Process TextWrite::beginEndWait() {
    state = State::END_WAIT;
    return Process::PROCESS_WAIT_AFTER_OUTPUT;
}

// Ends the current line; a second mark right behind it leaves an empty line. The next character follows
// after the line wait, which is none unless it was set.
TextWrite::Process TextWrite::outputLineMark() {
    machiMax = kaiMachiCnt;
    ++mojiCnt;
    if (!allOutput() && retArray[mojiCnt].text == LINE_MARK) openLine();
    lineOpen = false;
    needsRender = true;
    return Process::PROCESS_OUTPUTTING;
}

void TextWrite::passHidden(const Moji& moji) {
    machiMax = waitAfter(moji);
    ++mojiCnt;
}

TextWrite::Process TextWrite::output(const Moji& moji) {
    lineArray.back() += moji.html();
    needsRender = true;
    machiMax = waitAfter(moji);
    ++mojiCnt;
    return Process::PROCESS_OUTPUTTING;
}

int TextWrite::waitAfter(const Moji& moji) const {
    const auto extraWait = machiArray.find(moji.text);
    return defMachi + (extraWait == machiArray.end() ? 0 : extraWait->second);
}

void TextWrite::textAllWrite() {
    if (pauseFlg) return;
    while (state == State::WRITING) step();
    render();
}

void TextWrite::clearText() {
    targetTextField->setText("");
    state = State::IDLE;
    retArray.clear();
    lineArray.clear();
    lineOpen = false;
    mojiCnt = 0;
    delayCnt = 0;
}

void TextWrite::addText(std::string_view text, bool kaigyo) {
    const size_t first = retArray.size();
    if (kaigyo && first > 0) retArray.push_back({std::string(LINE_MARK)});
    std::string_view previous;
    for (std::string_view character : Str::characters(text)) {
        const bool endsLine = character == "\r" || character == "\n";
        const bool endsCrLf = std::exchange(previous, character) == "\r" && character == "\n";
        if (!endsCrLf) retArray.push_back({std::string(endsLine ? LINE_MARK : character)});
    }
    for (const Highlight& wanted : highlights) highlight(wanted, first);
}

// Hidden characters inside an occurrence are passed over in the match.
void TextWrite::highlight(const Highlight& wanted, size_t from) {
    std::vector<Moji*> shown;
    for (size_t i = from; i < retArray.size(); ++i) {
        if (!machiDummyArray.contains(retArray[i].text)) shown.push_back(&retArray[i]);
    }
    const auto characters = Str::characters(wanted.text);
    const auto same = [](const Moji* moji, std::string_view character) { return moji->text == character; };
    for (auto next = shown.begin(); next != shown.end();) {
        const auto match = std::ranges::search(next, shown.end(), characters.begin(), characters.end(), same);
        for (Moji* moji : match) moji->fontTag = wanted.fontTag;
        next = match.end();
    }
}

std::string TextWrite::getLastChar() const {
    if (state != State::WRITING || allOutput() || retArray[mojiCnt].text == LINE_MARK) return {};
    return retArray[mojiCnt].text;
}

// ---- The layout: lines of markup, measured in a hidden twin of the field ----

std::string TextWrite::Moji::html() const {
    return fontTag.empty() ? escapeHtml(text) : fontTag + escapeHtml(text) + "</font>";
}

// Once the field is full, the oldest line scrolls off.
void TextWrite::openLine() {
    if (std::ssize(lineArray) == lineMax) lineArray.pop_front();
    lineArray.emplace_back();
    lineOpen = true;
}

bool TextWrite::fitsInLine(const Moji& moji) {
    duumyTextField->setHtmlText(sized(lineArray.back() + moji.html()));
    return duumyTextField->textWidth() <= duumyTextField->width() - WRAP_MARGIN;
}

std::string TextWrite::sized(const std::string& html) const {
    return fmt::format("<font size=\"{}\">{}</font>", now_size, html);
}

void TextWrite::render() {
    if (!std::exchange(needsRender, false)) return;
    targetTextField->setHtmlText(sized(fmt::to_string(fmt::join(lineArray, "<br>"))));
}

// ---- Construction and settings ----

namespace {

Ref<TextField> makeTwin(const TextField& field) {
    const Rect box = field.localBounds();
    auto twin = std::make_shared<TextField>(box.width, box.height, field.format());
    twin->setWordWrap(false);
    return twin;
}

int countLinesThatFit(TextField& twin) {
    twin.setText("あ");
    const double lineHeight = twin.textHeight();
    twin.setText("あ\nあ");
    const double lineStep = std::max(1.0, twin.textHeight() - lineHeight);
    constexpr double ROUNDING = 1e-6;  // A field of exactly three lines holds three.
    return std::max(1, 1 + static_cast<int>((twin.height() - lineHeight) / lineStep + ROUNDING));
}

}  // namespace

TextWrite::TextWrite(Ref<TextField> field)
    : targetTextField(std::move(field)),
      duumyTextField(makeTwin(*targetTextField)),
      defFontSize(static_cast<int>(targetTextField->format().size)),
      now_size(defFontSize),
      lineMax(countLinesThatFit(*duumyTextField)) {
    targetTextField->setWordWrap(false);
    setOwariMachi(END_WAIT_SECONDS);
}

void TextWrite::setWriteSpeed(int framesPerCharacter) {
    defMachi = std::max(1, framesPerCharacter);
}

void TextWrite::setOwariMachi(double seconds) {
    delayMax = static_cast<int>(std::lround(Main::getInstance()->fps * seconds));
}

void TextWrite::setMachiKai(int frames) {
    kaiMachiCnt = frames > 0 ? frames : ENDLESS_WAIT;
}

void TextWrite::setMachi(const std::string& moji, int frames) {
    machiArray[moji] = std::max(0, frames);
}

void TextWrite::setMachiNoDisp(const std::string& moji, int frames) {
    setMachi(moji, frames);
    machiDummyArray.insert(moji);
}

void TextWrite::setColor(const std::string& str, const std::string& rgb, int fontSize) {
    if (str.empty() || std::ranges::count(highlights, str, &Highlight::text) > 0) return;
    const std::string size = fontSize > 0 ? fmt::format(" size=\"{}\"", fontSize) : "";
    highlights.push_back({str, fmt::format("<font color=\"{}\"{}>", rgb, size)});
}

}  // namespace tovaris
