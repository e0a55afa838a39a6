#pragma once

#include <string>

#include "lib/MyMove.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "stage/PortraitChange.h"
#include "stage/Shake.h"

namespace tovaris {

/// The tenant's portrait in a room: which picture it shows and how it moves. One animation runs at a time,
/// and a new one replaces it.
class Resident {
public:
    enum class Anim {
        ANIM_END,
        ANIM_BIG_VOICE,
        ANIM_HASHAGU_MOVE,
        ANIM_SHAKE,
        ANIM_RIGHT_OUTSIDE,
        ANIM_LEFT_OUTSIDE,
        ANIM_DOWN_OUTSIDE,
        ANIM_INSIDE,
        ANIM_MOSAIC,
        ANIM_UP_ASCENTION,
        ANIM_HIT_RIGHT_MOVE = 11,
    };

    /// Shows portrait 1 in the holder, whose present position is where the resident stands.
    Resident(Ref<MovieClip> holder, std::string stageTag);

    void setVisible(bool visible) { residentsMC->visible = visible; }
    void changeCharTatie(const std::string& portraitNo);
    /// Renders the talk's first change of that kind; nothing if it has none or a portrait is missing.
    void prepareChange(const ScenarioSection& talk, TalkTag::Kind kind);

    void startCharBigVoice() { anim = Anim::ANIM_BIG_VOICE; }
    void startCharHashaguMove() { anim = Anim::ANIM_HASHAGU_MOVE; }
    void startCharHitRightMove() { anim = Anim::ANIM_HIT_RIGHT_MOVE; }
    void startCharShake();
    void startCharMoveRightOutSide();
    void startCharMoveLeftOutSide();
    void startCharMoveDownOutSide();
    void startCharMoveInSide();
    void startCharMoveLeftStartInSide();
    void startCharMoveRightStartInSide();
    void startCharMoveInstant() { residentsMC->moveTo(standard); }
    void startCharAscension();
    /// Moves the standing place down by `dy` for good, and glides there.
    void startCharMatchYourEyes(double dy);
    /// Plays the prepared change, mosaic or fade alike; nothing if none is left to play.
    void startChange();

    Anim running() const { return anim; }
    void play_loop();
    /// Ends the running animation where it would have ended; an ascension just stops.
    void settle();

private:
    void glide(Anim kind, Point offset, double ratio);
    void stepJump();
    void stepGlide();

    Ref<MovieClip> residentsMC;
    Ref<Bitmap> residentsBmp;
    std::string tag;
    Point jumpHome;  // as drawn, fractions included
    Point standard;  // whole units
    Anim anim = Anim::ANIM_END;
    std::size_t jumpCount = 0;
    Shake shake;
    MyMove residentsAnimMove;
    PortraitChange change;
};

}  // namespace tovaris
