/*
 * Runs a full-screen ad panel and the idle check that can open it. show() stops the other ads,
 * mutes the sound and brings the panel to the top; close() undoes this and reports the end.
 * _isShown keeps the two paired. setup() has to come first, as it supplies the placeholder, the
 * close button and the idle limit, which is counted in frames.
 */
#include "lib/BaseInterAdMC.h"

#include <fmt/format.h>

#include "Main.h"
#include "lib/SoundMaster.h"
#include "loomkit/core/Log.h"
#include "platform/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/sound/MySoundManager.h"

namespace tovaris {
namespace {

constexpr std::string_view LOG_SOURCE = "BaseInterAdMC";

}  // namespace

BaseInterAdMC::BaseInterAdMC(const Placement& placement) : MovieClip(placement), main(Main::getInstance()) {
    visible = false;
    gotoAndStop(1);
}

void BaseInterAdMC::setup(Ref<DisplayObject> placeholder, DisplayObject& closeButton, int houchiSeconds) {
    // At 60 frames a second, 30 seconds become 1800 frames.
    houchiFrameLimit = houchiSeconds * main->fps;
    adDummy = std::move(placeholder);
    closeRelease = closeButton.on(PointerEventType::release, [this](const PointerEvent&) { close(); });
    main->addChildAt(shared_from_this(), 0);
}

void BaseInterAdMC::show(InterAdType type) {
    // A resume may have restarted the music underneath.
    if (_isShown) return main->soundMaster->sm->mute(true);

    AdManager& ads = *main->adManager;
    // Set before the callback, so that a call of show() from inside it takes the early return
    // above.
    _isShown = true;
    ads.callInterAdStartCallback(false, type);
    changeDispType(type);
    ads._stop_jishaWall();
    ads._stop_jishaZengamen();
    main->soundMaster->sm->mute(true);
    ads.hideAllAds();
    // Comes after hideAllAds(), so that the hiding does not take this ad down as well.
    ads.showInterAdRectan(adDummy.get());
    visible = true;
    keepTop();
}

void BaseInterAdMC::close() {
    // A repeated release must not unmute or report an end without a matching show().
    if (!_isShown) return;

    AdManager& ads = *main->adManager;
    _isShown = false;
    visible = false;
    main->addChildAt(shared_from_this(), 0);
    main->soundMaster->sm->unMute(true);
    ads.closeInterAdRectan();
    ads.unHideAllAds();
    ads.callInterAdEndCallback();
    ads.resetInterAdCondition();
}

void BaseInterAdMC::keepTop() {
    main->addChild(shared_from_this());
}

void BaseInterAdMC::setHouchi(bool on, int seconds) {
    _isEnabledHouchi = on;
    resetHouchiTime();
    // -1 keeps the present limit.
    if (seconds != -1) {
        houchiFrameLimit = seconds * main->fps;
        Log::logInfo(LOG_SOURCE, fmt::format("放置判定時間を変更します。新しい秒数は {} 秒です。", seconds));
    }
    // If ads are not allowed, a request to switch on ends in the other branch, though
    // _isEnabledHouchi still records it.
    if (on && main->adManager->adsAllowed()) {
        Log::logInfo(LOG_SOURCE, "放置時チェックを ON にしました。");
        startHouchiCheck();
    } else {
        Log::logInfo(LOG_SOURCE, "放置時チェックを OFF にしました。");
        houchiListeners.clear();
    }
}

void BaseInterAdMC::startHouchiCheck() {
    // A second set of listeners would count each frame twice and halve the waiting time.
    if (!houchiListeners.empty()) return;
    for (const auto type : {PointerEventType::click, PointerEventType::move}) {
        houchiListeners.push_back(main->on(type, [this](const PointerEvent&) { resetHouchiTime(); }));
    }
    houchiListeners.push_back(runtime().onTick([this] { countHouchiFrame(); }));
}

void BaseInterAdMC::countHouchiFrame() {
    const AdManager& ads = *main->adManager;
    // In these states the count is held, not reset, so it goes on from where it stood.
    if (_isShown || main->chudanFlg() || !ads.isReadyInterAdRectan() || ads._is_disp_jishaZengamen()) return;
    if (++houchiFrameCount < houchiFrameLimit) return;
    // Cleared before showing, so the wait starts from zero once the panel is closed.
    resetHouchiTime();
    show(InterAdType::HOUCHI);
}

}  // namespace tovaris
