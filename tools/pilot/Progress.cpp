#include "pilot/Progress.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Main.h"
#include "lib/Pro.h"

namespace tovaris {
namespace {

int earnedStep(int step) {
    if (step >= Tables::STEP_CLEAR_TAIKI) return Tables::STEP_CLEAR_TAIKI;
    return step >= Tables::STEP_KAIHO_TAIKI ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO;
}

}  // namespace

Progress Progress::of(Main& game) {
    Pro& pro = *game.pro;
    Progress progress;
    for (int stageNo = 1; stageNo <= game._tables->getStageNum(); ++stageNo) {
        for (int chapter = 1; chapter <= Tables::STAT_AFTER; ++chapter) {
            progress.items_.push_back({stageNo, chapter, false, pro.getStatStep(stageNo, chapter)});
            if (chapter <= Tables::HINT_MAX)
                progress.items_.push_back({stageNo, chapter, true, pro.getHintStat(stageNo, chapter)});
        }
    }
    return progress;
}

Progress Progress::earned() const {
    Progress kept = *this;
    for (Item& item : kept.items_) {
        if (!item.hint) item.value = earnedStep(item.value);
    }
    return kept;
}

void Progress::checkHolds(const Progress& before, const char* when) const {
    // An update may bring more rooms, never fewer.
    for (size_t index = 0; index < before.items_.size() && index < items_.size(); ++index) {
        const Item& was = before.items_[index];
        if (items_[index].value >= was.value) continue;
        throw std::runtime_error(fmt::format("stage {} chapter {} lost its {} {} {}", was.stageNo,
                                             was.chapter, was.hint ? "hint" : "step", was.value, when));
    }
}

}  // namespace tovaris
