#include "system/MainShori.h"

#include <algorithm>
#include <utility>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "system/Ad/AdManager.h"
#include "system/input/MyClickManager.h"
#include "system/scene/SceneController.h"
#include "system/services/MyAnalytics.h"
#include "system/services/MyNotifications.h"
#include "system/services/MyOptIn.h"
#include "system/services/MyPushNotifications.h"
#include "system/services/MyShare.h"
#include "system/services/MyTenjin.h"

namespace tovaris {

namespace {

/// The store key of the last suspension's time, in seconds since 1970.
constexpr std::string_view LAST_SUSPENSION = "lastAppData";

std::int64_t nowInSeconds() {
    return runtime().now() / 1000;
}

void keepAwake(bool awake) {
    if (Device::isIos()) runtime().desktop().setKeepAwake(awake);
}

void stopAllSound() {
    runtime().service<Audio>().stopAll();
}

}  // namespace

MainShori::MainShori() : SystemBaseClass("MainShori") {}

MainShori::~MainShori() = default;

MainShori* MainShori::instance() {
    const Main* app = Main::getInstance();
    return app ? app->mainShori.get() : nullptr;
}

std::string MainShori::getAppVerFromManifest() {
    constexpr std::string_view OPENING = "<versionNumber>";
    const std::string descriptor = runtime().appDescriptor();
    const size_t opening = descriptor.find(OPENING);
    const size_t closing = descriptor.find("</versionNumber>", opening);
    if (closing == std::string::npos) return {};
    const size_t start = opening + OPENING.size();
    return descriptor.substr(start, closing - start);
}

void MainShori::init(bool debugLog) {
    isEnabledDebugLog = debugLog;
    // Marks, for analytics, an installation that has run before its install report was answered.
    if (getFromDB("install").toInt() == 0) setForDB("event_user_kubun", 1, true);
    vNo = getAppVerFromManifest();
    keepAwake(true);
    setUpStage();
    measureScreen();
    createServices();
    runtimeEvents.push_back(runtime().activated.connect([this] { activate(false); }));
    runtimeEvents.push_back(runtime().deactivated.connect([this] { deactivate(false); }));
    runtimeEvents.push_back(runtime().exiting.connect([this] { exit(); }));
}

void MainShori::setUpStage() {
    Stage& stage = runtime().stage();
    stage.color = 0x000000;
    stage.scaleMode = ScaleMode::noScale;  // Only then does it report device pixels.
    STAGE_WIDTH = stage.stageWidth();
    STAGE_HEIGHT = stage.stageHeight();
    main->fps = static_cast<int>(stage.frameRate);
    stage.quality = StageQuality::low;
    stage.scaleMode = ScaleMode::showAll;
}

void MainShori::measureScreen() {
    const bool desktop = Device::isWindows();
    const int width = desktop ? Main::stageWidth : runtime().device().screenWidth;
    const int height = desktop ? Main::stageHeight : runtime().device().screenHeight;
    screenResolutionX = width;
    screenResolutionY = height;

    // The whole stage fits the screen, which shows more beside it or more above and below.
    main->displayWidth = std::max(Main::stageWidth, Main::stageHeight * width / height);
    main->displayHeight = std::max(Main::stageHeight, Main::stageWidth * height / width);
    originalDisplayWidth = main->displayWidth;
    originalDisplayHeight = main->displayHeight;
    main->displayHeight = std::min(main->displayHeight, Main::displayHeightMax);

    const bool landscape = main->displayWidth > main->displayHeight;
    screenScale =
        landscape ? screenResolutionY / main->displayHeight : screenResolutionX / main->displayWidth;
}

void MainShori::createServices() {
    tenjin = std::make_unique<MyTenjin>();
    tenjin->registerAppForAdNetworkAttribution();
    analytics = std::make_unique<MyAnalytics>();
    optIn = std::make_unique<MyOptIn>([this](const std::string& idfa) { idfaCompletionCallback(idfa); });
    share = std::make_unique<MyShare>();
    pushNotification = std::make_unique<MyPushNotifications>();
    pushNotification->initialize();
    notification = std::make_unique<MyNotifications>();
}

void MainShori::idfaCompletionCallback(const std::string& idfa) {
    tenjin->setIDFA(idfa);
    if (main) main->adManager->setIDFA(idfa);
}

void MainShori::deactivate(bool fromSystem) {
    onDeactivate();
    if (!main) return;  // The app has ended.
    const LifeStep step = change(fromSystem ? LifeEvent::PROGRAM_SUSPENDS : LifeEvent::SYSTEM_DEACTIVATES);
    if (step != LifeStep::SUSPEND) return;

    keepAwake(false);
    main->pro->_loop();  // The app may never resume, and some states of a scene do not save.
    setForDB(LAST_SUSPENSION, nowInSeconds(), true);
    suspendManagers();
    main->deactivateCallback();

    stopAllSound();
    soundStop = runtime().onTick(stopAllSound);
    main->fps = static_cast<int>(std::exchange(runtime().stage().frameRate, 0));
}

void MainShori::suspendManagers() {
    main->myClickManager->moveTimerStopAll();
    main->sceneController->_chudan();
    main->soundMaster->chudanBGM();
    main->soundMaster->chudanSEAll();
    main->adManager->hideAllAds();
    analytics->onDeactivate();
    tenjin->onDeactivate();
}

void MainShori::activate(bool fromSystem) {
    onActivate();
    if (!main) return;  // The app has ended.
    // The program's hold ends with the move, not after the steps below: none of them asks about it.
    const LifeStep step = change(fromSystem ? LifeEvent::PROGRAM_RESUMES : LifeEvent::SYSTEM_ACTIVATES);
    if (step == LifeStep::NOTHING) return;

    keepAwake(true);
    soundStop.disconnect();
    runtime().stage().frameRate = main->fps;
    main->activateCallback();
    resumeManagers();

    // Coming back from a video or the share sheet is no absence, however long it took. Only the system's
    // resume goes on, so the reboot check and the interstitial need not ask about the program's hold.
    if (step != LifeStep::RESUME_AND_CHECK) return;
    if (rebootCheck()) {
        reboot(*main);
    } else {
        showInterAd();
    }
}

LifeStep MainShori::change(LifeEvent event) {
    const SuspensionChange& row = suspension::change(state, event);
    state = row.to;
    return row.step;
}

void MainShori::resumeManagers() {
    pushNotification->checkAuthStatusUpdate();
    notification->cancelReservedNotifications();
    analytics->onActivate();
    tenjin->onActivate();
    main->soundMaster->rePlayBGM();
    main->soundMaster->rePlaySEAll();
    main->adManager->onActivate();
    main->adManager->unHideAllAds();
    main->sceneController->_active();
}

bool MainShori::rebootCheck() const {
    const std::int64_t suspendedAt = getFromDB(LAST_SUSPENSION).toInt64();
    return suspendedAt != 0 && nowInSeconds() - suspendedAt >= Main::rebootMinutes * 60;
}

void MainShori::reboot(Main& app) {
    app.rebootCallback();
    // Only the system's resume reboots, and the program holds nothing after it: there is no hold to drop.
    app.adManager->closeAllAdsAndJisha();
    app.adManager->reset();
    app.soundMaster->stopBGM();
    app.soundMaster->stopSEAll();
    app.sceneController->toScene(app.titleSceneClass);
}

void MainShori::showInterAd() {
    AdManager& ads = *main->adManager;
    if (!optIn->optInCompleted() || !ads.getChudanFukkiOn() || !ads.isReadyInterAdRectan()) return;
    if (ads._is_disp_jishaZengamen() || main->sceneController->isChanging()) return;
    ads._start_interAdMC(InterAdType::CHUDAN);
}

void MainShori::exit() {
    SystemBaseClass::exit();
    runtimeEvents.clear();
    notification->dispose();
    Main::getInstance()->exitCallback();
    runtime().requestExit(0);
}

}  // namespace tovaris
