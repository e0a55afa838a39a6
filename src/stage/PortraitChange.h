#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Tables.h"
#include "platform/display/BitmapData.h"
#include "stage/TalkTag.h"

namespace tovaris {

/// One portrait turning into another, by mosaic or by cross-fade. Every frame is rendered in advance, so
/// that playing it costs no more than showing an image. It plays once.
class PortraitChange {
public:
    struct Portraits {
        std::string from;
        std::string to;
    };

    /// The portrait numbers of the first change of that kind in a talk; none if the talk has no such tag.
    static std::optional<Portraits> findIn(const ScenarioSection& talk, TalkTag::Kind kind);

    PortraitChange() = default;
    /// Renders 2 × `fps` mixed frames and then the target itself.
    PortraitChange(const BitmapData& from, const BitmapData& to, TalkTag::Kind kind, int fps);

    bool hasFramesLeft() const { return shown < frames.size(); }
    /// These two need a frame to be left.
    Ref<BitmapData> nextFrame() { return frames[shown++]; }
    Ref<BitmapData> skipToLastFrame();

private:
    std::vector<Ref<BitmapData>> frames;
    std::size_t shown = 0;
};

}  // namespace tovaris
