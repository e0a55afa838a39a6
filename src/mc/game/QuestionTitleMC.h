#pragma once

#include "platform/display/MovieClip.h"

namespace tovaris {

/// The question and the three miss marks, shown from the start of the search.
class QuestionTitleMC : public MovieClip {
public:
    explicit QuestionTitleMC(const Placement& placement);

    void setStageNo(int stageNo, int statNo);
    /// Shows the title, in a chapter that has one.
    void kaiwaEnd();
    /// Stamps a pink mark over so many of the grey ones.
    void failureChange(int failureNum = 0);

private:
    int selectStatNo = 0;
};

}  // namespace tovaris
