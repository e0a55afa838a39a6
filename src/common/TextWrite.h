#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Ref.h"

namespace tovaris {

class TextField;

/// Writes plain text into a field like a typewriter, breaking the lines itself and scrolling the oldest off.
/// The owner calls `writeLoop` once a frame.
class TextWrite {
public:
    enum class Process {
        PROCESS_NOT_STARTED,
        PROCESS_OUTPUTTING,
        PROCESS_WAIT_AFTER_OUTPUT,
        PROCESS_OUTPUT_END,
    };

    explicit TextWrite(Ref<TextField> field);

    /// Empties the field and the queue, and stops. The settings stay.
    void clearText();
    /// With `kaigyo`, the text starts a new line after whatever was added before.
    void addText(std::string_view text, bool kaigyo = true);
    void writeStart();
    Process writeLoop();
    /// Shows the rest at once. The short wait after the last character still follows.
    void textAllWrite();
    /// True from `writeStart` until the wait after the last character has run out.
    bool isStart() const { return state != State::IDLE; }
    /// Stops at once; the text shown and the queue stay.
    void mati_kesi() { state = State::IDLE; }
    void _remove() { clearText(); }

    void writePause() { pauseFlg = true; }
    void writeResume() { pauseFlg = false; }
    bool isPause() const { return pauseFlg; }
    bool getEndDelay() const { return state == State::END_WAIT; }
    /// The character that comes next; empty for a line end, or when none is being written.
    std::string getLastChar() const;

    /// Frames per character, at least 1.
    void setWriteSpeed(int framesPerCharacter);
    /// Applies to the whole text, from the next character on.
    void setFontSize(int fontSize) { now_size = fontSize; }
    void setDefaultFontSize() { setFontSize(defFontSize); }
    /// The size that the field had when the writer was made.
    int getDefaultFontSize() const { return defFontSize; }

    /// The wait after the last character.
    void setOwariMachi(double seconds);
    /// The wait after a line end; 0 or less stands for hours.
    void setMachiKai(int frames);
    /// Waits longer after this character.
    void setMachi(const std::string& moji, int frames);
    /// Waits longer at this character, and does not show it.
    void setMachiNoDisp(const std::string& moji, int frames);
    /// Colours ("#e0483e"), and with a size above 0 resizes, `str` wherever it occurs in texts added later.
    void setColor(const std::string& str, const std::string& rgb, int fontSize = 0);
    void clearColor() { highlights.clear(); }

private:
    enum class State { IDLE, WRITING, END_WAIT };

    struct Moji {
        std::string text;     ///< One code point.
        std::string fontTag;  ///< Empty for plain text.
        std::string html() const;
    };
    struct Highlight {
        std::string text;
        std::string fontTag;
    };

    // The step and its parts, in the order in which a step tries them.
    Process step();
    Process countEndWait();
    Process beginEndWait();
    bool allOutput() const { return mojiCnt == retArray.size(); }
    Process outputLineMark();
    void passHidden(const Moji& moji);
    Process output(const Moji& moji);
    int waitAfter(const Moji& moji) const;

    void highlight(const Highlight& wanted, size_t from);

    // The layout.
    void openLine();
    bool fitsInLine(const Moji& moji);
    std::string sized(const std::string& html) const;
    void render();

    Ref<TextField> targetTextField;
    Ref<TextField> duumyTextField;  ///< Never shown: it measures.
    int defFontSize;
    int now_size;
    int lineMax;

    int defMachi = 1;
    int kaiMachiCnt = 0;
    int delayMax = 0;
    std::map<std::string, int> machiArray;  ///< Extra waits by character.
    std::set<std::string> machiDummyArray;  ///< Characters that are not shown.
    std::vector<Highlight> highlights;

    State state = State::IDLE;
    bool pauseFlg = false;
    std::vector<Moji> retArray;  ///< Everything added since `clearText`.
    size_t mojiCnt = 0;          ///< The next of these to write.
    int machiCnt = 0;
    int machiMax = 0;
    int delayCnt = 0;
    std::deque<std::string> lineArray;  ///< The lines shown, as markup.
    bool lineOpen = false;              ///< The next character may join the last line.
    bool needsRender = false;
};

}  // namespace tovaris
