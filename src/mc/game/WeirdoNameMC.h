#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// A name plate, centred on the clip's origin.
class WeirdoNameMC : public MovieClip {
public:
    using MovieClip::MovieClip;

    /// A number without an image leaves the plate empty.
    void changeNameProcess(int plateNo);
    /// Lets go of the cached image, so that the clip can be torn down.
    void _remove();

private:
    Ref<Bitmap> nameBmp;
};

}  // namespace tovaris
