/*
 * Plays a pretend video as a drawing whose van, bar and countdown follow the clock. The
 * constructor wires the buttons and starts the timer, and each tick calls showProgress. The tick
 * that reaches the full length swaps the buttons, stops the timer and reports the video as
 * watched.
 */
#include "platform/native/VideoAdScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

constexpr double STEP_MILLIS = 50;
constexpr double VAN_TRAVEL = 330;

std::string statusText(bool rewarded, int secondsLeft) {
    if (secondsLeft == 0) return rewarded ? "報酬を獲得しました！" : "ご視聴ありがとうございました";
    return rewarded ? fmt::format("あと {} 秒で報酬がもらえます", secondsLeft)
                    : fmt::format("のこり {} 秒", secondsLeft);
}

}  // namespace

VideoAdScreen::VideoAdScreen(bool rewarded, double lengthMillis, Handlers handlers)
    : rewarded_(rewarded),
      lengthMillis_(lengthMillis),
      startMillis_(runtime().millis()),
      van_(screen_.drawing().clip("film")->clip("van")),
      vanStartX_(van_->x),
      watched_(std::move(handlers.watched)),
      timer_(runtime().every(STEP_MILLIS, [this] { showProgress(); })) {
    // Only watched has been moved out of handlers by now; the other three are still whole.
    screen_.onTap("adClose", handlers.closed);
    screen_.onTap("adFinish", handlers.closed);
    screen_.onTap("adLink", handlers.clicked);
    screen_.onTap("adFail", handlers.failed);
    // Draws the opening state at once instead of after the first step.
    showProgress();
}

// Works from the time elapsed, not from a count of ticks, so a late tick loses nothing. With a
// length of 5000 and 1200 elapsed, progress is 0.24, the van has moved 79.2 and the countdown
// shows 4.
void VideoAdScreen::showProgress() {
    const double elapsed = std::min(static_cast<double>(runtime().millis() - startMillis_), lengthMillis_);
    const double progress = elapsed / lengthMillis_;
    const int secondsLeft = static_cast<int>(std::ceil((lengthMillis_ - elapsed) / 1000));
    // Rounding up keeps the last fraction of a second at 1, so 0 means the full length.
    const bool ended = secondsLeft == 0;

    MovieClip& drawing = screen_.drawing();
    van_->x = vanStartX_ + VAN_TRAVEL * progress;
    drawing.clip("progress")->scaleX = progress;
    drawing.textField("status")->setText(statusText(rewarded_, secondsLeft));
    drawing.clip("adLink")->visible = !ended;
    drawing.clip("adFinish")->visible = ended;
    if (ended) {
        // Stopping the timer first makes this the last tick, so watched_ is called once.
        timer_.disconnect();
        watched_();
    }
}

}  // namespace tovaris
