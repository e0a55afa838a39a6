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
    /// Binds the three dialogs placed in the scene. `onAfterStory` hears that its video was watched.
    VideoOffers(MovieClip& scene, std::function<void()> onAfterStory);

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
    void playVideo(const std::string& tag, const std::function<void(bool)>& setResponsive,
                   const std::function<void()>& reward);

    Main* main;
    MovieClip& owner;
    Ref<AfterPop> afterPop;
    Ref<HintPop> hintPop;
    Ref<NoAdPop> noAdPop;
    std::function<void()> afterStoryWatched;
    int stageNo = 0;
    int statNo = 0;
};

}  // namespace tovaris
