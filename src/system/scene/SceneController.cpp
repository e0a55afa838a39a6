/*
 * Runs a scene change as steps spread over many ticks. toScene takes leave of the running scene,
 * decides on an interstitial and starts to close the curtain. From then on fpsCheck, called on the
 * tick, waits for the curtain, swaps the scenes, tests the frame rate, sits out an interstitial
 * and ends with finishChange. A null targetScene means that the change has built nothing yet;
 * is_start tells whether the target has been started.
 */
#include "system/scene/SceneController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Main.h"
#include "lib/Loading.h"
#include "lib/McInBmpDisposer.h"
#include "lib/SoundMaster.h"
#include "platform/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"
#include "system/input/MyClickManager.h"
#include "system/scene/SceneBase.h"
#include "system/services/MyOptIn.h"
#include "system/store/BaseSharedObject.h"
#include "system/transfer/DataIkouPop.h"

namespace tovaris {

namespace {

/// The curtain announces an interstitial for the frame rate divided by this many frames, rounded up.
constexpr double NOTICE_DIVISOR = 2.5;

}  // namespace

SceneController::SceneController(Main& app, AdManager& ads, InterAdRule rule)
    : loading(std::make_shared<Loading>()), main(app), adManager(ads), interAdCheckCallback(std::move(rule)) {
    loading->changeToLoading();
}

bool SceneController::isChanging() const {
    return loading->isShown();
}

void SceneController::toScene(SceneClass sceneClass) {
    leaveScene();
    targetClass = sceneClass;
    is_start = false;

    // The first change has no class before it and is not counted. Later ones are counted before
    // the rule is asked, so a rule that reads the count finds this change included.
    if (beforeClass) adManager.addSceneChangeCnt();
    // The rule stands first, so it is asked on every change, even when no interstitial could be
    // shown.
    showInterFlg = interAdCheckCallback(beforeClass, sceneClass) && cm_hairimasu_check();
    inter_hairu_cnt = 0;
    adManager.closeAllAdsAndJisha();

    settle.start(settleGoal());
    // toScene may be called again during a change; the step already on the tick then carries on,
    // and fpsCheck is not registered twice.
    if (!changeStep.connected()) changeStep = runtime().onTick([this] { fpsCheck(); });
    closeCurtain();
    if (main.soundMaster) main.soundMaster->sm->no_play_del_all();
}

// If a change from A to B is redirected to C before the curtain has closed, beforeClass stays A
// and B is never created.
void SceneController::leaveScene() {
    if (!targetScene) return;  // The change under way has built nothing yet: the same scene is being left.
    beforeClass = targetClass;
    beforeScene = std::exchange(targetScene, nullptr);
    beforeScene->_remove();
}

void SceneController::closeCurtain() {
    if (showInterFlg) {
        loading->changeToPreInter();
    } else {
        loading->changeToLoading();
    }
    main.addChild(loading);
    loading->startFadeOut();
}

SettleCheck::Goal SceneController::settleGoal() const {
    // Share and seconds are chosen separately: a one-time 60 % alone gives 0.6 with the default
    // seconds.
    return {onetimeSettle.share > 0 ? onetimeSettle.share : defaultSettle.share,
            onetimeSettle.seconds > 0 ? onetimeSettle.seconds : defaultSettle.seconds};
}

void SceneController::fpsCheck() {
    if (main.chudanFlg()) return;
    // Frames count from toScene on, even while the curtain closes. If closing and swapping took
    // longer than the window, the first test fails and opens a fresh one.
    settle.countFrame();
    if (loading->isFadingOut()) return;
    // Not "on the closed frame": a suspension that begins within that very frame would skip the swap.
    if (!targetScene) swapScenes();

    if (!settle.settled()) {
        settle.test(main.fps);
    } else if (!waitsForInterstitial()) {
        finishChange();
    }
}

void SceneController::swapScenes() {
    if (beforeScene) beforeSceneDelete();
    targetSceneCreate();
    main.so->backupEXE();

    // The new scene has just been added on top, so the curtain is added again to cover it, and an
    // interstitial on display is then raised in turn.
    main.addChild(loading);
    loading->keepFadeOut();
    if (adManager._is_disp_interAdMC()) adManager.interAdKeepTop();
    if (beforeClass == main.titleSceneClass) main.mainShori->optIn->call();
}

void SceneController::beforeSceneDelete() {
    const Ref<SceneBase> old = std::exchange(beforeScene, nullptr);
    old->_delete();
    // _remove did this once already; this catches handlers registered since. It must precede the
    // teardown, because entries are found by what the scene still contains.
    main.myClickManager->removeEventListenerAll(*old);
    if (autoDelFlg) {
        using Images = McInBmpDisposer::Images;
        McInBmpDisposer(disposeFlg ? Images::FREE : Images::KEEP).deleteDisplayObject(*old, false);
    }
    old->removeFromParent();
}

void SceneController::targetSceneCreate() {
    if (std::ranges::count(sceneArr, *targetClass) == 0) {
        throw std::logic_error("★ERROR:" + targetClass->toString() +
                               "はシーンコントローラーに登録されていません！！");
    }
    // exchange returns the old flag, so the callback runs once, just before the first scene is
    // created.
    if (!std::exchange(firstLoadFlg, true)) main.appStartCallback();
    targetScene = targetClass->create();
    main.addChild(targetScene);
}

bool SceneController::cm_hairimasu_check() {
    if (adManager.isSinsaMode() || adManager.isNoAdMode() || adManager._is_disp_interAdMC()) return false;
    return adManager.isReadyInterstitial() || adManager.isReadyInterAdRectan();
}

// True holds the curtain shut. At 30 fps the limit is 30 / 2.5 = 12, so the counts 0 to 12 wait
// for 13 ticks and the 14th tries the interstitial.
bool SceneController::waitsForInterstitial() {
    if (adManager._is_disp_interAdMC() || adManager.isPlayingInterstitial()) return true;
    if (!showInterFlg) return false;
    // A frame to begin the notice, then counted frames until their number reaches fps / 2.5.
    if (inter_hairu_cnt++ <= std::ceil(main.fps / NOTICE_DIVISOR)) return true;
    // Cleared before the attempt, so there is only one per change. If nothing starts, the curtain
    // opens on this same tick.
    showInterFlg = false;
    return cm_disp_start();
}

bool SceneController::cm_disp_start() {
    if (adManager.isReadyInterstitial()) {
        adManager.playInterstitial("SceneChange",
                                   std::bind_front(&SceneController::interstitialFinishedCallback, this),
                                   InterAdType::SCENE_CHANGE);
        return true;
    }
    return startStaticInterstitial();
}

bool SceneController::startStaticInterstitial() {
    return adManager.isReadyInterAdRectan() && adManager._start_interAdMC(InterAdType::SCENE_CHANGE);
}

void SceneController::interstitialFinishedCallback(VideoAdResult result) {
    const bool played = result != VideoAdResult::FAILED && result != VideoAdResult::TIMEOUT;
    // When a video fails or times out, a static interstitial may take its place, and the end
    // callback is then not called here.
    if (!played && startStaticInterstitial()) return;
    adManager.callInterAdEndCallback();
    if (played) adManager.resetInterAdCondition();
}

void SceneController::finishChange() {
    loading->startFadeIn([this] { adManager.unHideAllAds(); });
    // The step is disconnected and is_start set before _start, because the scene may call toScene
    // from there. That call must find no step connected, and its own reset of is_start must not be
    // overwritten.
    changeStep.disconnect();
    showOrCloseTransferDialog();
    is_start = true;
    targetScene->_start();
    onetimeSettle = {};
}

void SceneController::showOrCloseTransferDialog() {
    const bool awaitsPickup = main.so->data["dataikou"].toInt() == 1;
    if (main.so->torikomiSaikidou || awaitsPickup) {
        DataIkouPop::show();
    } else {
        DataIkouPop::close();
    }
}

void SceneController::_chudan() {
    if (!is_start) return;
    chudanScene = targetScene;
    targetScene->_chudan();
}

void SceneController::_active() {
    // Only the scene that was told of the suspension is told of the return; one started in between
    // has registered its loop itself.
    if (is_start && chudanScene.lock() == targetScene) targetScene->_active();
}

}  // namespace tovaris
