/*
 * Runs the hint and after-story dialogs frame by frame and turns their latched answers into
 * rewarded videos. Both offers end in playVideo, which grants the reward at once, opens the no-ad
 * notice, or locks the offer and starts the ad with separate callbacks for saving and showing.
 */
#include "play/VideoOffers.h"

#include <utility>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "loomkit/utility/Device.h"
#include "pop/AfterPop.h"
#include "pop/HintPop.h"
#include "pop/NoAdPop.h"
#include "pop/ResultPop.h"
#include "system/Ad/AdManager.h"

namespace tovaris {

VideoOffers::VideoOffers(MovieClip& scene, Reward afterStory)
    : main(Main::getInstance()),
      owner(scene),
      afterPop(scene.bind<AfterPop>("_afterPop")),
      hintPop(scene.bind<HintPop>("_hintPop")),
      noAdPop(scene.bind<NoAdPop>("_noAdPop")),
      afterStory(std::move(afterStory)) {}

// The hint's reward is saved under these numbers, so they must be set before a hint can be earned.
void VideoOffers::setChapter(int stage, int chapter) {
    stageNo = stage;
    statNo = chapter;
    hintPop->setHintContents(stageNo, statNo);
}

void VideoOffers::openHint() {
    hintPop->popOpen();
}

void VideoOffers::hintPopLoop(ResultPop& resultPop) {
    hintPop->play_loop();
    noAdPop->play_loop();
    // Reading and clearing in one step makes one press start one video.
    if (std::exchange(hintPop->seeTipsFlg, 0)) {
        playVideo("Hint", [this](bool responsive) { Tutility::toEnabled(*hintPop, responsive); },
                  {.save =
                       [this] {
                           main->pro->setHintStat(stageNo, statNo);
                           main->pro->_loop();  // Neither the result nor an app that is away saves.
                       },
                   .show = [this] { hintPop->setHintContents(stageNo, statNo); }});
    }
    // The flag is taken first, so a close is used up even when the result overlay has no ad to
    // bring back.
    if (hintPop->takeCloseAdFlg() && resultPop.adDispFlg) resultPop.startAdRectan();
}

void VideoOffers::openAfterStory() {
    afterPop->popOpen();
}

bool VideoOffers::afterPopLoop() {
    afterPop->play_loop();
    noAdPop->play_loop();
    if (std::exchange(afterPop->kininaruFlg, 0)) {
        playVideo("AfterStory", [this](bool responsive) { afterPop->changeAdBtnEnabled(responsive); },
                  {.save = afterStory.save, .show = [this] {
                       // playVideo has just made the buttons responsive again; they are locked
                       // once more because the offer has been used.
                       afterPop->changeAdBtnEnabled(false);
                       afterStory.show();
                   }});
    }
    return std::exchange(afterPop->kininaranaiFlg, 0);
}

void VideoOffers::playVideo(const std::string& tag, const std::function<void(bool)>& setResponsive,
                            Reward reward) {
    // Here the reward is granted without a video, in the usual order of save before show.
    if (Device::isWindows() || main->pro->TEST_MODE > 0) {
        reward.save();
        return reward.show();
    }
    // The offer has not been locked yet, so the player can press it again after the notice.
    if (!main->adManager->isReadyRewardedAd()) return noAdPop->_open();

    setResponsive(false);
    // The callbacks may run after the scene is gone, so they test this before touching any member.
    const auto scene = owner.lifetime();
    main->adManager->playRewardedAd(
        tag,
        [=, this, show = std::move(reward.show)](VideoAdResult result) {
            if (scene.expired()) return;
            // Runs for every result, so a video that was neither finished nor failed simply leaves
            // the offer open again.
            setResponsive(true);
            if (result == VideoAdResult::FINISHED) show();
            if (result == VideoAdResult::FAILED) noAdPop->_open();
        },
        [scene, save = std::move(reward.save)] {
            if (!scene.expired()) save();
        });
}

void VideoOffers::_remove() {
    afterPop->_remove();
    noAdPop->_remove();
    hintPop->_remove();
}

}  // namespace tovaris
