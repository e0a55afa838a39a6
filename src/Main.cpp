/*
 * Builds the game's managers in a fixed order, then opens the title scene. The managers reach one
 * another through the single Main instance, so a step may use only what earlier steps have made.
 * During play its main decision is whether a scene change may show an interstitial: the scene
 * controller is given that check as a callback. The remaining callbacks only write to the log.
 */
#include "Main.h"

#include <fmt/format.h>

#include <utility>

#include "ButtonManager.h"
#include "SoundDG.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/McInBmpDisposer.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "loomkit/core/Log.h"
#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"
#include "system/Utils/SysUtil.h"
#include "system/input/MyClickManager.h"
#include "system/scene/SceneController.h"
#include "system/services/MyDB.h"
#include "system/store/MySqlLite.h"
#include "system/text/TextManager.h"

namespace tovaris {

namespace {

constexpr double PRESSED_LIGHTNESS = -0.3;
constexpr int ROOMS_CLEARED_BEFORE_ADS = 2;

void log(std::string_view text) {
    Log::logInfo("Main", text);
}

const char* adKind(bool isVideoAd) {
    return isVideoAd ? "動画" : "静止";
}

/// The title and the picture book stay free of interstitials, and so does the way into a room.
bool routeAllowsInterstitial(const SceneClass& from, const SceneClass& to) {
    if (from.is<TitleScene>() || to.is<TitleScene>()) return false;
    if (from.is<PictureBookScene>() || to.is<PictureBookScene>()) return false;
    // Barred in this direction only: from the game back to the select, or from one game scene to
    // the next, the route is allowed.
    return !(from.is<SelectScene>() && to.is<GameScene>());
}

}  // namespace

// Each step relies on those before it.
Main::Main() : InstanceHolder(this) {
    // If another instance is the registered one, this object stops here and its managers stay
    // unset.
    if (getInstance() != this) return;

    so = MySqlLite::getLocal(appPrefix, Pro::isSavedProgressSound);
    mainShori = std::make_unique<MainShori>();
    mainShori->init();
    // Must come before setUpScenes(), which dereferences adManager.
    setUpAds();
    setUpScenes();
    SysUtil::initLocalNotification();
    myClickManager = std::make_unique<MyClickManager>(PRESSED_LIGHTNESS);
    // Pro is made early, but its createPlayData() waits until the sound, the tables and the texts
    // are set up.
    pro = std::make_unique<Pro>(this);
    setUpSound();
    setUpContent();
    // Its constructor fetches Main through getInstance(), and its buttons later use myClickManager
    // and soundMaster, both made above.
    buttonManager = std::make_unique<ButtonManager>();
    mcInBmpDisposer = std::make_unique<McInBmpDisposer>();
    pro->createPlayData();
    myDB = std::make_unique<MyDB>();
    myDB->_install(*so);
    // Last, since a scene may reach for any of the managers: the game scene, for one, uses the
    // tables, the sound and the buttons.
    showTitle();
}

bool Main::chudanFlg() const {
    // The pointer is empty until the constructor has made mainShori; until then the answer is
    // false.
    return mainShori && mainShori->isSuspended();
}

// The managers end in the reverse order of their declaration: the store last, and each while the instance is
// known.
Main::~Main() = default;

void Main::setUpAds() {
    ArtLibrary& art = runtime().art();
    adManager = std::make_unique<AdManager>();
    adManager->useJishaZengamen();
    adManager->useJishaWall(art.image("JishaHaikei"), art.image("JishaCloseBtn"), art.image("JishaTitle"));
    // The bound callbacks hold a bare pointer to this object, so they must not be called after it
    // is gone. The same goes for the check given to the scene controller.
    adManager->useInterAdMC(std::bind_front(&Main::interAdStartCallback, this),
                            std::bind_front(&Main::interAdEndCallback, this));
    // The room select switches these on.
    adManager->setHouchiOn(false);
    adManager->setChudanFukkiOn(false);
}

void Main::setUpScenes() {
    sceneController = std::make_unique<SceneController>(*this, *adManager,
                                                        std::bind_front(&Main::interAdCheckCallback, this));
    sceneController->autoDelFlg = true;
    sceneController->disposeFlg = false;  // Scenes show images that the cache shares.
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    for (const SceneClass& scene :
         {SceneClass::of<TitleScene>(), SceneClass::of<SelectScene>(), SceneClass::of<GameScene>(),
          SceneClass::of<OpScene>(), SceneClass::of<PictureBookScene>()}) {
        sceneController->registScence(scene);
    }
}

void Main::setUpSound() {
    soundMaster = std::make_unique<SoundMaster>(this);
    SoundDG::regist();
    soundMaster->muteSet();
    soundMaster->initMasterVolume();
}

void Main::setUpContent() {
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(this);
    _tables = std::make_unique<Tables>();
    textManager = std::make_unique<TextManager>();
    // A further text file has to be named in this list to be loaded.
    for (const char* file : {"stageData.txt", "scenarioData.txt", "hintData.txt"}) textManager->addFile(file);
}

void Main::showTitle() {
    // The first curtain opens as soon as it can.
    sceneController->onetime_set_fps_ok_per(60);
    // One-time values, 60 and 0.1 against the standing 80 and 1 from setUpScenes(). They have to
    // be set before toScene() asks for the scene.
    sceneController->onetime_set_fps_ok_sec(0.1);
    sceneController->toScene(titleSceneClass);
}

// Returns true if this scene change may show an interstitial. The order matters, because the last
// two checks reset the flags they read, while a refusal further up leaves both flags as they were.
bool Main::interAdCheckCallback(const std::optional<SceneClass>& maeScene, const SceneClass& tugiScene) {
    logInterAdCheck(maeScene, tugiScene);
    // The first scene has none before it. This test also guards the dereference of maeScene in the
    // route check below.
    if (!maeScene || pro->TEST_MODE > 0) return false;
    if (!pro->checkInterConditions(ROOMS_CLEARED_BEFORE_ADS)) return false;
    if (!routeAllowsInterstitial(*maeScene, tugiScene)) return false;
    // Leaving by the header's back button shows no ad, and uses up headerBackFlg. The request in
    // interDispFlg is not touched: with both flags at 1, this change is refused, and the next one
    // that gets this far is allowed.
    if (std::exchange(pro->headerBackFlg, 0) > 0) return false;
    // One request permits one ad: a flag of 1 returns true and becomes 0, so the next check is
    // refused until the flag is set again.
    return std::exchange(pro->interDispFlg, 0) != 0;
}

// Called before the decision, so refused changes are logged too. On the first change there is no
// previous scene, and "null" is written in its place.
void Main::logInterAdCheck(const std::optional<SceneClass>& maeScene, const SceneClass& tugiScene) const {
    log("************** interAdCheckCallback ***************");
    log("前のシーン: " + (maeScene ? maeScene->toString() : "null"));
    log("次のシーン: " + tugiScene.toString());
    log(fmt::format("前回インステ表示してからのシーンチェンジ数: {}", adManager->getLastInterChangeCnt()));
    log(fmt::format("前回インステ表示してから経過した秒数: {}", adManager->getLastInterSec()));
    log(fmt::format("前回リワード表示してから経過した秒数: {}", adManager->getLastRewardVideoSec()));
}

// Only logs: whatever must pause during an ad cannot rely on this callback or on its counterpart
// for the end.
void Main::interAdStartCallback(bool isVideoAd, InterAdType kubun) const {
    log(fmt::format("interAdStartCallback() @ {}インステ開始。 区分: {}", adKind(isVideoAd),
                    toString(kubun)));
}

void Main::interAdEndCallback(bool isVideoAd, InterAdType kubun) const {
    log(fmt::format("interAdEndCallback() @ {}インステ終了。 区分: {}", adKind(isVideoAd), toString(kubun)));
}

// This and the four callbacks below write one log line each and change no state of Main.
void Main::appStartCallback() const {
    log("appStartCallback() @ アプリ起動。");
}

void Main::activateCallback() const {
    log("activateCallback() @ アプリ復帰。");
}

void Main::deactivateCallback() const {
    log("deactivateCallback() @ アプリ中断。");
}

void Main::exitCallback() const {
    log("exitCallback() @ アプリ終了。");
}

void Main::rebootCallback() const {
    log("rebootCallback() @ ゲーム再起動。");
}

}  // namespace tovaris
