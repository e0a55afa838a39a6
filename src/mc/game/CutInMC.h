#pragma once

#include "platform/display/MovieClip.h"

namespace tovaris {

/// The flat's door, which opens on a chapter and closes on the caretaker. Shut on frame 1, gone on the last.
class CutInMC : public MovieClip {
public:
    explicit CutInMC(const Placement& placement);

    /// Hangs up the number plate, still transparent.
    void setRoomNo(int stageNo);
    /// Makes the plate more opaque; true once it can get no more so.
    bool fadeInRoomNo(double step);

    void open();
    bool isOpen() const { return currentFrame() == totalFrames(); }
    void park();

    void startClosing();
    /// Moves the door back by a frame; true when it is shut.
    bool stepClosing();

private:
    Ref<MovieClip> roomNoMC;
    Point home;
};

}  // namespace tovaris
