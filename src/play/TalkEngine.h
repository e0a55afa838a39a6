#pragma once

#include <optional>
#include <string>

#include "Tables.h"
#include "stage/Shake.h"

namespace tovaris {

class LogPop;
class STAGE_BASE;
class TalkWindow;
struct TalkTag;

/// Plays one section of a tenant's talk, line by line, and carries out the lines' tags in the window and
/// in the room. What it is given must outlive it.
class TalkEngine {
public:
    /// What the scene has to do after a tap.
    enum class Outcome { NOTHING, DARKEN, SECTION_END };

    TalkEngine(TalkWindow& talkWindow, STAGE_BASE& stageMC, LogPop& logPop);

    /// Takes a section and sets up its first line with the window still hidden. Only where `mayDarken` is
    /// set does a line after the first black the screen out.
    void load(ScenarioSection section, bool mayDarken = false);
    /// Shows the window, unless the first line is delayed.
    void begin();
    /// False for a section that is missing or has only its header, and once the last line is done with.
    bool hasLine() const { return scenarioIndex < scenarioDataArr.size(); }
    /// The row being shown; the first line is 1.
    std::size_t lineNo() const { return scenarioIndex; }

    void textLoop();
    void shakeLoop();
    /// A tap: finishes the line being typed, or moves on to the next.
    Outcome nextTalk();

    bool isDelaying() const { return textStartDelay > 0; }
    /// Holds the line's text back for so many frames.
    void delayText(int frames) { textStartDelay = frames; }
    /// Makes the portrait change that waits for the line's text, if there is one.
    void applyWaitingPortrait();

private:
    /// What the tags of a line have asked for.
    struct Line {
        int speakerNo = 0;
        bool darkens = false;
        std::optional<std::string> portraitNo;
    };

    /// True if the line darkens the screen.
    bool changeKaiwaWindow(bool shown);
    void applyTag(const TalkTag& tag, Line& line);
    void startText();

    TalkWindow& window;
    STAGE_BASE& room;
    LogPop& log;

    ScenarioSection scenarioDataArr;
    std::size_t scenarioIndex = 1;
    bool darkeningAllowed = false;
    int textStartDelay = 0;  // frames left
    std::optional<std::string> charChangeDelayNo;
    Shake stageShake;
};

}  // namespace tovaris
