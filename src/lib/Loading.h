#pragma once

#include "lib/BaseLoading.h"

namespace tovaris {

/// The game's curtain: the sliding doors of the entrance hall.
class Loading : public BaseLoading {
public:
    Loading();

    const Ref<MovieClip> _in;
};

}  // namespace tovaris
