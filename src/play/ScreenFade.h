#pragma once

#include "common/Parking.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// The black cover of the play scene. It moves in whole tenths, so no rounding decides how long a fade is.
class ScreenFade {
public:
    explicit ScreenFade(Ref<MovieClip> cover) : fadeMC(std::move(cover)) {}

    void showClear() { show(0); }
    void showBlack() { show(BLACK); }
    void hide() {
        fadeMC->visible = false;
        fadeMC->x = PARKED_X;
    }

    /// One frame darker; true at full black.
    bool darken() {
        show(level + 1);
        return level == BLACK;
    }

    /// One frame lighter; true, and hidden, on the frame after it became clear.
    bool lighten() {
        if (level == 0) {
            hide();
            return true;
        }
        show(level - 1);
        return false;
    }

private:
    static constexpr int BLACK = 10;

    void show(int tenths) {
        level = tenths;
        fadeMC->alpha = static_cast<double>(level) / BLACK;
        fadeMC->visible = true;
        fadeMC->x = 0;
    }

    Ref<MovieClip> fadeMC;
    int level = BLACK;
};

}  // namespace tovaris
