#pragma once

#include "loomkit/core/BaseClass.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// The service frame for a display clip, whose display name is the service's name.
class BaseClipClass : public MovieClip, public BaseClass {
public:
    BaseClipClass(const Placement& placement, const std::string& clipName, bool debugLog = false,
                  IFLogger* sink = nullptr)
        : MovieClip(placement), BaseClass(clipName, debugLog, sink) {
        name = clipName;
    }

    using MovieClip::name;
};

}  // namespace tovaris
