#pragma once

#include "platform/display/MovieClip.h"

namespace tovaris {

/// The opening's pictures on one timeline, which stops at the end of each page. The label on a page's first
/// frame is its caption.
class OpMC : public MovieClip {
public:
    explicit OpMC(const Placement& placement);

private:
    void rewind();
    void waitForTap();
    void hideNextMark();
    void hideCaption();

    Ref<MovieClip> nextMC;
};

}  // namespace tovaris
