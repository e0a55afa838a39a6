#pragma once

#include <memory>
#include <string>

#include "pop/BasePop.h"

namespace tovaris {

class MyScroll;

// Everything said in this room so far, in a scroll view. It opens and closes without animation.
class LogPop : public BasePop {
public:
    explicit LogPop(const Placement& placement = "pop/LogPop");
    ~LogPop() override;

    // Enters the room's earlier chapters in full, then the heading of this one.
    void initLogTxt(int stageNo, int statNo);
    // Narration, whose speaker is "none" or an empty cell, gives a line without a name.
    void pushLogTxt(const std::string& speaker, const std::string& text);
    // The failure talk goes on under the question's heading.
    void gameOverLogStart() {}

    void popOpen();
    void play_loop() override;
    void _remove() override;

private:
    void onButton(int code) override;

    Ref<MovieClip> logContainerMC = clip("_logContainerMC");
    Ref<MovieClip> logBarMC = clip("_logBarMC");
    Ref<MovieClip> logBallMC = clip("_logBallMC");
    Ref<TextField> logField = logContainerMC->textField("_logTxt");
    std::unique_ptr<MyScroll> myScrollLog;
    double defaultLogContainerWidth = 0;
    double defaultLogContainerHeight = 0;

    std::string logTxt;      // markup
    bool addLogFlg = false;  // logTxt is newer than the field
    std::string kanrininColor;
    std::string residentsColor;
};

}  // namespace tovaris
