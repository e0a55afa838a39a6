#pragma once

#include <functional>
#include <string>

#include "platform/display/MovieClip.h"

namespace tovaris {

class AfterPop;
class HintPop;
class Main;
class NoAdPop;
class ResultPop;

/// The two things that cost a rewarded video, the hint and the after-story, with their dialogs and the
/// notice for when there is no video.
class VideoOffers {
public:
    /// What a video earns. The player may leave in the second after it closes, and the phone may then end the
    /// game unseen, so `save` runs as soon as the video counts as watched, even while the game is away, and
    /// must leave the gain in the file; `show` waits until the game runs again.
    struct Reward {
        std::function<void()> save;
        std::function<void()> show;
    };

    /// Binds the three dialogs placed in the scene. `afterStory` is what the after-story's video earns.
    VideoOffers(MovieClip& scene, Reward afterStory);

    void setChapter(int stage, int chapter);

    void openHint();
    /// The hint dialog's frame. Closing it gives the result overlay its advertisement back.
    void hintPopLoop(ResultPop& resultPop);

    void openAfterStory();
    /// The offer's frame; true when the player has declined.
    bool afterPopLoop();

    void _remove();

private:
    /// `setResponsive` keeps the offer from being pressed while its video plays.
    void playVideo(const std::string& tag, const std::function<void(bool)>& setResponsive, Reward reward);

    Main* main;
    MovieClip& owner;
    Ref<AfterPop> afterPop;
    Ref<HintPop> hintPop;
    Ref<NoAdPop> noAdPop;
    Reward afterStory;
    int stageNo = 0;
    int statNo = 0;
};

}  // namespace tovaris
