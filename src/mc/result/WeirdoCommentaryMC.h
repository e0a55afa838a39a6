#pragma once

#include <string>

#include "mc/PictureSlot.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

// A tenant's commentary card, shown after the after-story and in the picture book.
class WeirdoCommentaryMC : public MovieClip {
public:
    explicit WeirdoCommentaryMC(const Placement& placement) : MovieClip(placement) {}

    // A tag without a card leaves the clip empty.
    void changeCardProcess(const std::string& tag);
    void _remove();

private:
    PictureSlot card{*this};
};

}  // namespace tovaris
