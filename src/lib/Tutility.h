#pragma once

namespace tovaris {

class Sprite;

class Tutility {
public:
    /// Makes the container and its content take touches, or let them pass. The children's own switches stay.
    static void toEnabled(Sprite& mc, bool enabled);

    /// Plays, or stops, every clip in the subtree, `dc` included.
    static void _playAllClips(Sprite& dc);
    static void _stopAllClips(Sprite& dc);
};

}  // namespace tovaris
