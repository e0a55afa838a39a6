// The ad facade's three overlays. Starting one stops the other two.

#include "Appjisha.h"
#include "Main.h"
#include "Zengamen.h"
#include "lib/InterAdMC.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"

namespace tovaris {
namespace {

constexpr int CLOSE_CODE = 0;

AdClient clientOf(const Main& app) {
    return {app.domain, Main::appID, app.mainShori->vNo};
}

}  // namespace

// Without this call the static interstitial stays off: _start_interAdMC refuses, the setters do
// nothing and the queries answer false.
void AdManager::useInterAdMC(InterAdCallback onStart, InterAdCallback onEnd) {
    interAdMC = InterAdMC::create();
    interAdStartCallback = std::move(onStart);
    interAdEndCallback = std::move(onEnd);
}

void AdManager::setHouchiOn(bool on, int seconds) {
    if (interAdMC) interAdMC->setHouchi(on, seconds);
}

void AdManager::setChudanFukkiOn(bool on) {
    if (interAdMC) interAdMC->setChudanFukki(on);
}

bool AdManager::getChudanFukkiOn() const {
    return interAdMC && interAdMC->isEnabledChudanFukki();
}

// Unlike our own ads below, this one is bound by adsAllowed, so review mode and no-ad mode both
// refuse it.
bool AdManager::_start_interAdMC(InterAdType type) {
    if (!interAdMC || !adsAllowed()) return false;
    interAdMC->show(type);
    return true;
}

void AdManager::_stop_interAdMC() {
    if (interAdMC) interAdMC->close();
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC && interAdMC->isShown();
}

void AdManager::interAdKeepTop() {
    if (interAdMC) interAdMC->keepTop();
}

// Both values are kept because callInterAdEndCallback takes no arguments and passes on those of
// the last start.
void AdManager::callInterAdStartCallback(bool isVideo, InterAdType type) {
    interAdIsVideo = isVideo;
    interAdType = type;
    if (interAdStartCallback) interAdStartCallback(isVideo, type);
}

void AdManager::callInterAdEndCallback() {
    // Runs before the type goes back to ANY, so that the listener hears the type given at the
    // start.
    if (interAdEndCallback) interAdEndCallback(interAdIsVideo, interAdType);
    interAdType = InterAdType::ANY;
}

void AdManager::useJishaZengamen(double haikeiAlpha) {
    isUseJishaZengamen = true;
    jishaZengamenHaikeiAlpha = haikeiAlpha;
    // A new alpha reaches an existing overlay at once; otherwise _start_jishaZengamen applies it
    // to the one it creates.
    if (jishaZengamen) jishaZengamen->set_alpha(haikeiAlpha);
}

void AdManager::_start_jishaZengamen() {
    if (!isUseJishaZengamen) return;
    if (!jishaZengamen) {
        jishaZengamen = std::make_shared<Zengamen>(*main, clientOf(*main));
        jishaZengamen->set_alpha(jishaZengamenHaikeiAlpha);
        jishaZengamen->setStopCallback([this](int) { unHideAllAds(); });
    }
    // Closing another overlay can bring the banner and the rectangle back through unHideAllAds, so
    // hideAllAds must come after both stops.
    _stop_interAdMC();
    _stop_jishaWall();
    hideAllAds();
    ++zengamenCnt;
    jishaZengamen->_start();
}

void AdManager::_stop_jishaZengamen() {
    if (!jishaZengamen) return;
    // A running ad is stopped before it is detached and released; one that is not running is just
    // released. The next start builds a new one.
    if (jishaZengamen->isStart()) jishaZengamen->call_zengamen_stop(CLOSE_CODE);
    jishaZengamen->removeFromParent();
    jishaZengamen.reset();
}

bool AdManager::_is_disp_jishaZengamen() const {
    return jishaZengamen && jishaZengamen->isStart();
}

void AdManager::useJishaWall(Ref<BitmapData> haikei, Ref<BitmapData> closeButton, Ref<BitmapData> title) {
    isUseJishaWall = true;
    jishaWallHaikei = std::move(haikei);
    jishaWallCloseButton = std::move(closeButton);
    jishaWallTitle = std::move(title);
}

void AdManager::_start_jishaWall() {
    if (!isUseJishaWall) return;
    if (!jishaWall) {
        // The images are handed over when the wall is created. A later useJishaWall leaves a wall
        // that is still held as it is and counts from the next one built.
        jishaWall = std::make_shared<Appjisha>(*main, clientOf(*main), jishaWallHaikei, jishaWallCloseButton,
                                               jishaWallTitle);
        jishaWall->setStopCallback([this](int) { unHideAllAds(); });
    }
    _stop_interAdMC();
    _stop_jishaZengamen();
    hideAllAds();
    jishaWall->_start();
}

void AdManager::_stop_jishaWall() {
    if (!jishaWall) return;
    if (jishaWall->isStart()) jishaWall->call_stop(CLOSE_CODE);
    jishaWall->removeFromParent();
    jishaWall.reset();
}

bool AdManager::_is_disp_jishaWall() const {
    return jishaWall && jishaWall->isStart();
}

}  // namespace tovaris
