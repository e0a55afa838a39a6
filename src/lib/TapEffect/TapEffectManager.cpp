/*
 * Keeps a fixed pool of effect clips and starts one per tap. The click handler only records the
 * position; the tick handler then parks finished effects and starts an idle one if nothing covers
 * the screen.
 */
#include "lib/TapEffect/TapEffectManager.h"

#include <algorithm>

#include "Main.h"
#include "lib/TapEffect/EffectMC.h"
#include "platform/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {

TapEffectManager::TapEffectManager(bool enable) : main(Main::getInstance()) {
    for (int i = 0; i < TAP_EFFECT_MAX; ++i) effects.push_back(main->addNew<EffectMC>());
    if (enable) effectEnable();
}

TapEffectManager::~TapEffectManager() {
    for (const auto& effect : effects) effect->removeFromParent();
}

void TapEffectManager::effectEnable() {
    loop = runtime().onTick([this] { playLoop(); });
    clicks =
        main->on(PointerEventType::click, [this](const PointerEvent& event) { tapPos.set(event.stage); });
}

void TapEffectManager::effectDisable() {
    loop.disconnect();
    clicks.disconnect();
    // With the tick gone nothing would park an effect still showing, so all are parked here.
    effectAllStop();
}

void TapEffectManager::effectAllStop() {
    for (const auto& effect : effects) effect->stopAnim();
}

void TapEffectManager::playLoop() {
    const std::optional<Point> tap = tapPos.take();
    // Runs before the search below, so an effect that finished in this tick can be used again at
    // once.
    for (const auto& effect : effects) effect->playLoop();
    if (!tap || !isScreenFree()) return;
    const auto idle = std::ranges::find_if_not(effects, &EffectMC::isDisp);
    // When all TAP_EFFECT_MAX effects are showing, the tap gets none.
    if (idle != effects.end()) (*idle)->startAnim(tap->x, tap->y);
}

bool TapEffectManager::isScreenFree() const {
    const AdManager& ads = *main->adManager;
    return !main->sceneController->isChanging() && !ads._is_disp_interAdMC() &&
           !ads._is_disp_jishaZengamen() && !ads._is_disp_jishaWall() && !ads.isPlayingInterstitial();
}

}  // namespace tovaris
