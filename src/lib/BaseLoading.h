#pragma once

#include <functional>

#include "platform/display/MovieClip.h"

namespace tovaris {

/// A curtain that closes over a scene change, is held, and opens. The scene controller decides when.
class BaseLoading : public MovieClip {
public:
    using MovieClip::MovieClip;

    /// Frame 1 of the inner clip is the loading picture, frame 2 the notice of an advertisement.
    void setup(Ref<MovieClip> inner) { innerMc = std::move(inner); }
    void changeToLoading();
    void changeToPreInter();
    void changeToShowInterNow() { changeToPreInter(); }

    void startFadeOut();
    void keepFadeOut() { gotoAndStop(HELD); }
    /// The callback runs once, when the curtain has opened completely.
    void startFadeIn(std::function<void()> callback = {});

    bool isShown() const { return parent() != nullptr; }
    bool isFadingOut() const { return currentFrame() < CLOSED; }
    bool isFinishedFadeOut() const { return currentFrame() == CLOSED; }
    bool isFadingIn() const { return currentFrame() > HELD + 1 && currentFrame() < OPENED - 1; }
    bool isFinishedFadeIn() const { return currentFrame() == OPENED; }

protected:
    enum Frame { HIDDEN = 1, CLOSING = 2, CLOSED = 10, HELD = 11, OPENED = 18 };

    virtual void _startFadeOut();
    virtual void _startFadeIn(std::function<void()> callback);

private:
    void checkEnd();

    Ref<MovieClip> innerMc;
    std::function<void()> fadeInFinishedCallback;
    Connection endCheck;
};

}  // namespace tovaris
