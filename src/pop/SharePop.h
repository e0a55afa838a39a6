#pragma once

#include <string>

#include "mc/PictureSlot.h"
#include "pop/AdHidingPop.h"

namespace tovaris {

// Shows the picture and the text of the chapter just played, and hands both to the share sheet.
class SharePop : public AdHidingPop {
public:
    explicit SharePop(const Placement& placement = "pop/SharePop");

    void changeContents(int stageNo, int chapter);
    void _remove() override;

private:
    static constexpr int BUTTON_SHARE = 100;

    void onButton(int code) override;

    PictureSlot picture{*part("_shareHaikeiMC")};
    std::string shareStr;
};

}  // namespace tovaris
