/*
 * Gathers the talk in one growing markup string and puts it into the scrolling field only when the
 * log is opened. pushLogTxt appends and sets addLogFlg; popOpen hands the string over if that flag
 * is set, measures again and starts the scroll view. initLogTxt has to come before any named line,
 * because it fetches the colours that are written into the markup.
 */
#include "pop/LogPop.h"

#include <fmt/format.h>

#include <utility>

#include "Main.h"
#include "Tables.h"
#include "common/LineBreak.h"
#include "lib/Tutility.h"
#include "platform/display/TextField.h"
#include "platform/text/Html.h"
#include "system/scroll/MyScroll.h"

namespace tovaris {

namespace {

constexpr const char* NO_SPEAKER = "none";
constexpr const char* EMPTY_CELL = "+";
constexpr const char* CARETAKER = "管理人";
constexpr double NEWEST_LINES = 0;  // as a position of the scroll view

// Fills up to 34 characters: chapter 2 gives "Q2", two spaces and 30 dashes.
std::string headingOf(int chapter) {
    const std::string label = chapter == Tables::STAT_AFTER       ? "AFTER"
                              : chapter == Tables::STAT_STAGE_END ? "END"
                                                                  : fmt::format("Q{}", chapter);
    return fmt::format("{:-<34}", label + "  ");
}

// STAT_AFTER has no name of its own here; it too gives "question_" and its number.
std::string sectionOf(int chapter) {
    return chapter == Tables::STAT_STAGE_END ? "stage_end" : fmt::format("question_{}", chapter);
}

}  // namespace

LogPop::LogPop(const Placement& placement) : BasePop(placement) {
    addCloseButton(clip("_closeBtn"));
    Tutility::toEnabled(*clip("_mekakusiMC"), false);
    Tutility::toEnabled(*clip("_logoMC"), false);

    logContainerMC->setMask(clip("_logMaskMC"));
    logField->setText("");
    logField->autoHeight = true;
    // Measured while the field is empty; popOpen compares the height with this one to decide
    // whether the scroll bar is needed.
    defaultLogContainerWidth = logContainerMC->width();
    defaultLogContainerHeight = logContainerMC->height();

    myScrollLog = std::make_unique<MyScroll>(logContainerMC);
    myScrollLog->OrderDepth(NEWEST_LINES);
    myScrollLog->toUseDepthMeter(logBallMC, logBarMC);
    myScrollLog->_stop();
}

LogPop::~LogPop() = default;

void LogPop::initLogTxt(int stageNo, int statNo) {
    Tables& tables = *main->_tables;
    kanrininColor = tables.getStageColor(0);
    residentsColor = tables.getStageColor(stageNo);
    // For statNo 3 this enters the headings and rows of chapters 1 and 2. Chapter 3 gets only its
    // heading, as its lines are pushed while they are played.
    for (int chapter = 1; chapter < statNo; ++chapter) {
        pushLogTxt(NO_SPEAKER, headingOf(chapter));
        const ScenarioSection rows = tables.getScenarioArr(stageNo, sectionOf(chapter));
        // Row 0 is the section's header.
        for (std::size_t row = 1; row < rows.size(); ++row) pushLogTxt(rows[row].speaker, rows[row].speech);
    }
    pushLogTxt(NO_SPEAKER, headingOf(statNo));
}

void LogPop::pushLogTxt(const std::string& speaker, const std::string& text) {
    if (speaker != NO_SPEAKER && speaker != EMPTY_CELL) {
        logTxt += fmt::format("[<font color='{}'>{}</font>]\n",
                              speaker == CARETAKER ? kanrininColor : residentsColor, escapeHtml(speaker));
    }
    // The field reads this as markup, so a "<" in the speech has to be escaped. That comes before
    // the line breaks are put in, so they are not escaped too.
    logTxt += withLineBreak(escapeHtml(text)) + "\n\n";
    addLogFlg = true;
}

void LogPop::popOpen() {
    if (stat > 0) return;
    showAtOnce();
    if (std::exchange(addLogFlg, false)) {
        logField->setHtmlText(logTxt);
        // Puts the width back to its first value, in case the new text changed it, before the
        // scroll view measures.
        logContainerMC->setWidth(defaultLogContainerWidth);
        myScrollLog->checkMySize();
    }
    logBarMC->visible = logBallMC->visible = logContainerMC->height() > defaultLogContainerHeight;
    myScrollLog->_start();
    myScrollLog->OrderDepth(NEWEST_LINES);
}

void LogPop::play_loop() {
    if (stat == 0) return;
    myScrollLog->play_loop();
    BasePop::play_loop();
}

void LogPop::onButton(int code) {
    if (code != BUTTON_CLOSE) return;
    Tutility::toEnabled(*closeBtn, false);
    // Ends the dialog directly instead of through closeCommon, which would play a closing
    // animation. This resets stat, so the log can be opened again.
    frameEnd();
    myScrollLog->_stop();
}

void LogPop::_remove() {
    // The scroll view goes first, while the clips it works on are still there.
    myScrollLog->_remove();
    BasePop::_remove();
}

}  // namespace tovaris
