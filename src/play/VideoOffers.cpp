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

VideoOffers::VideoOffers(MovieClip& scene, std::function<void()> onAfterStory)
    : main(Main::getInstance()),
      owner(scene),
      afterPop(scene.bind<AfterPop>("_afterPop")),
      hintPop(scene.bind<HintPop>("_hintPop")),
      noAdPop(scene.bind<NoAdPop>("_noAdPop")),
      afterStoryWatched(std::move(onAfterStory)) {}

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
    if (std::exchange(hintPop->seeTipsFlg, 0)) {
        playVideo(
            "Hint", [this](bool responsive) { Tutility::toEnabled(*hintPop, responsive); },
            [this] {
                main->pro->setHintStat(stageNo, statNo);
                main->pro->_loop();  // The result, where this may come, does not save.
                hintPop->setHintContents(stageNo, statNo);
            });
    }
    if (hintPop->takeCloseAdFlg() && resultPop.adDispFlg) resultPop.startAdRectan();
}

void VideoOffers::openAfterStory() {
    afterPop->popOpen();
}

bool VideoOffers::afterPopLoop() {
    afterPop->play_loop();
    noAdPop->play_loop();
    if (std::exchange(afterPop->kininaruFlg, 0)) {
        playVideo(
            "AfterStory", [this](bool responsive) { afterPop->changeAdBtnEnabled(responsive); },
            [this] {
                afterPop->changeAdBtnEnabled(false);
                afterStoryWatched();
            });
    }
    return std::exchange(afterPop->kininaranaiFlg, 0);
}

void VideoOffers::playVideo(const std::string& tag, const std::function<void(bool)>& setResponsive,
                            const std::function<void()>& reward) {
    if (Device::isWindows() || main->pro->TEST_MODE > 0) return reward();
    if (!main->adManager->isReadyRewardedAd()) return noAdPop->_open();

    setResponsive(false);
    main->adManager->playRewardedAd(tag, [=, this, scene = owner.lifetime()](VideoAdResult result) {
        if (scene.expired()) return;
        setResponsive(true);
        if (result == VideoAdResult::FINISHED) reward();
        if (result == VideoAdResult::FAILED) noAdPop->_open();
    });
}

void VideoOffers::_remove() {
    afterPop->_remove();
    noAdPop->_remove();
    hintPop->_remove();
}

}  // namespace tovaris
