/*
 * Keeps BGM and effects in two registries by name and passes commands on to their MySound objects.
 * Starting a BGM stops the current one, while effects may overlap until the cache limit makes the
 * one least recently started stop. tick() moves fades and envelopes on and writes changed volumes
 * to the store after a delay. Most commands test suspended() first; pausing, volume changes and
 * clearing also work during a suspension.
 */
#include "system/sound/MySoundManager.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "platform/Runtime.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

constexpr const char* KEY_INITIALISED = "masterVolIni";
constexpr const char* KEY_BGM_VOL = "bgmVol";
constexpr const char* KEY_SE_VOL = "seVol";

// A damaged save must neither deafen the player nor silence the game for good.
double storedVolume(const Value& stored) {
    const double vol = stored.toNumber();
    // NaN fails both comparisons and gives 1 as well, while a stored 0 is kept.
    return !stored.isNone() && vol >= 0 && vol <= 1 ? vol : 1;
}

void pauseOrRelease(MySound& sound) {
    // A second pause must not touch a paused sound: _stop() would clear its pause flag and nothing
    // would resume.
    if (sound.isChudan()) return;
    if (sound.isPlay()) {
        sound._chudan();
    } else {
        sound._stop();
    }
}

}  // namespace

MySoundManager::MySoundManager()
    : main(Main::getInstance()), soDelayMax(main->fps), ticking(runtime().onTick([this] { tick(); })) {
    auto& store = *main->so;
    // While the marker reads 0, both volumes get 1 and are saved at once, without the delay that
    // later changes have.
    if (store.data[KEY_INITIALISED].toInt() == 0) {
        for (const char* key : {KEY_INITIALISED, KEY_BGM_VOL, KEY_SE_VOL}) store.data.set(key, 1);
        store.flush();
    }
    _bgmVol = storedVolume(store.data[KEY_BGM_VOL]);
    _seVol = storedVolume(store.data[KEY_SE_VOL]);
}

bool MySoundManager::suspended() const {
    return main->chudanFlg();
}

void MySoundManager::tick() {
    // With fps at 60, the sixtieth tick after the last change saves. This stands before the
    // suspension test, so a pending save is still written while the app is suspended.
    if (soDelayFlg && ++soDelayCnt >= soDelayMax) {
        soDelayFlg = false;
        main->so->flush();
    }
    if (suspended()) return;
    for (Registry* sounds : {&mySoundBGMArr, &mySoundSEArr}) {
        for (auto& [name, sound] : *sounds) {
            if (sound.isFade() || sound.isLoop()) sound.sound_loop();
        }
    }
}

void MySoundManager::addBGM(const std::string& name, const std::string& soundClass, double start, int loops,
                            double vol) {
    // A name that is already registered keeps its first sound. A new one starts with a master
    // volume of 1; changeBgmVol() passes the stored volume on to it.
    if (!name.empty()) mySoundBGMArr.try_emplace(name, soundClass, start, loops, std::min(vol, VOLME_250));
}

void MySoundManager::addSE(const std::string& name, const std::string& soundClass, double start, int loops,
                           double vol) {
    if (!name.empty()) mySoundSEArr.try_emplace(name, soundClass, start, loops, std::min(vol, VOLME_250));
}

// The pointer stays valid as long as the manager: std::map does not move its entries, and no
// method here removes one.
MySound* MySoundManager::findBGM(const std::string& name) {
    return mySoundBGMArr.contains(name) ? &mySoundBGMArr.at(name) : nullptr;
}

MySound* MySoundManager::findSE(const std::string& name) {
    return mySoundSEArr.contains(name) ? &mySoundSEArr.at(name) : nullptr;
}

void MySoundManager::playFadeBGM(const std::string& name, int msec) {
    MySound* next = findBGM(name);
    if (suspended() || !next || name == currentBGM) return;
    // If the old BGM is fading out, its callback runs in here and clears currentBGM, so the new
    // name must be set afterwards.
    stopBGM();
    next->_play(msec);
    currentBGM = name;
}

void MySoundManager::stopBGM() {
    if (suspended() || currentBGM.empty()) return;
    // Needs no null test: currentBGM only receives names that findBGM() has found.
    findBGM(currentBGM)->_stop();
    currentBGM.clear();
}

void MySoundManager::stopFadeBGM(int msec) {
    if (suspended() || currentBGM.empty()) return;
    // The name is cleared when the fade ends, not now, so that stopBGM() and playFadeBGM() can
    // still cut the fading BGM short.
    findBGM(currentBGM)->_stop_fade(msec, [this] { currentBGM.clear(); });
}

void MySoundManager::playSE(const std::string& name) {
    MySound* sound = findSE(name);
    if (suspended() || !sound) return;
    sound->_play();
    // Follows _play(), which has renewed the start time: an effect already in the cache thus moves
    // to the back of the queue for eviction.
    cacheSE(name);
}

void MySoundManager::cacheSE(const std::string& name) {
    if (cacheSEArray.contains(name)) return;
    // With a limit of 5, a sixth name stops the one with the oldest lastPlayTime(), which also
    // advances at every new pass. The test for an empty set covers a limit of 0, where there is no
    // minimum to take.
    if (!cacheSEArray.empty() && std::ssize(cacheSEArray) >= cacheSEMax) {
        const auto lastStart = [this](const std::string& cached) { return findSE(cached)->lastPlayTime(); };
        // min() returns a copy of the name, so it outlives the set entry that stopSE() erases.
        stopSE(std::ranges::min(cacheSEArray, {}, lastStart));
    }
    cacheSEArray.insert(name);
}

void MySoundManager::stopSE(const std::string& name) {
    MySound* sound = findSE(name);
    if (suspended() || !sound) return;
    sound->_stop();
    cacheSEArray.erase(name);
}

void MySoundManager::stopSEAll() {
    for (const auto& [name, sound] : mySoundSEArr) stopSE(name);
}

void MySoundManager::switchKind(Registry& sounds, bool on) {
    if (suspended()) return;
    for (auto& [name, sound] : sounds) on ? sound.volumeEnable() : sound.volumeDisable();
}

void MySoundManager::setMuted(bool muted, bool fromSystem) {
    (fromSystem ? _isMutedFromSystem : _isMuted) = muted;
    for (auto& [name, sound] : mySoundBGMArr) sound.mute(muted);
    for (auto& [name, sound] : mySoundSEArr) sound.mute(muted);
}

// Has no suspension test, unlike the resume, so it still works once the app is suspended.
void MySoundManager::chudanBGM() {
    for (auto& [name, sound] : mySoundBGMArr) pauseOrRelease(sound);
}

void MySoundManager::chudanSEAll() {
    for (auto& [name, sound] : mySoundSEArr) {
        // Pausing and stopping both release the asset, so the name leaves the cache. The test must
        // come first, as pauseOrRelease() sets the pause flag.
        if (!sound.isChudan()) cacheSEArray.erase(name);
        pauseOrRelease(sound);
    }
}

void MySoundManager::rePlayBGM() {
    if (!suspended() && !currentBGM.empty()) findBGM(currentBGM)->_rePlay();
}

void MySoundManager::rePlaySEAll() {
    if (suspended()) return;
    for (auto& [name, sound] : mySoundSEArr) sound._rePlay();
}

void MySoundManager::no_play_del_all() {
    if (suspended()) return;
    for (auto& [name, sound] : mySoundBGMArr) {
        // A paused sound has no channel and counts as not playing: it loses its pause here and
        // cannot be resumed afterwards.
        if (!sound.isPlay()) sound._stop();
    }
    for (const auto& [name, sound] : mySoundSEArr) {
        if (!sound.isPlay()) stopSE(name);
    }
}

void MySoundManager::clearBGM(const std::string& name) {
    // Outside a suspension this also clears currentBGM; otherwise playFadeBGM() would refuse the
    // name as already current.
    if (name == currentBGM) stopBGM();
    if (MySound* sound = findBGM(name)) sound->soundDelete();
}

void MySoundManager::clearSE(const std::string& name) {
    if (MySound* sound = findSE(name)) sound->soundDelete();
    cacheSEArray.erase(name);
}

void MySoundManager::clearBGMAll() {
    for (auto& [name, sound] : mySoundBGMArr) sound.soundDelete();
}

void MySoundManager::clearSEAll() {
    // Passes the registry's own key, which stays in place while clearSE() erases the cache entry.
    for (const auto& [name, sound] : mySoundSEArr) clearSE(name);
}

double MySoundManager::storeVolume(const char* key, double vol) {
    // Cut to two decimals, then limited: 0.756 becomes 0.75, 1.3 becomes 1 and -0.2 becomes 0.
    vol = std::clamp(std::trunc(vol * 100) / 100, 0.0, 1.0);
    main->so->data.set(key, vol);
    soDelayFlg = true;
    // Restarts the wait, so that dragging a slider does not write to the store at every change.
    soDelayCnt = 0;
    return vol;
}

void MySoundManager::setBgmVol(double vol) {
    _bgmVol = storeVolume(KEY_BGM_VOL, vol);
    changeBgmVol();
}

void MySoundManager::setSeVol(double vol) {
    _seVol = storeVolume(KEY_SE_VOL, vol);
    changeSeVol();
}

void MySoundManager::setMasterVol(double vol) {
    setBgmVol(vol);
    setSeVol(vol);
}

double MySoundManager::masterVol() {
    // Reading can therefore write: 0.5 and 1 both become 0.75, the registered sounds change and a
    // save is scheduled.
    if (_bgmVol != _seVol) setMasterVol((_bgmVol + _seVol) / 2);
    return _bgmVol;
}

void MySoundManager::changeBgmVol() {
    for (auto& [name, sound] : mySoundBGMArr) sound.changeMasterVol(_bgmVol);
}

void MySoundManager::changeSeVol() {
    for (auto& [name, sound] : mySoundSEArr) sound.changeMasterVol(_seVol);
}

void MySoundManager::changeMasterVol() {
    changeBgmVol();
    changeSeVol();
}

void MySoundManager::setLoopFedeBGM(const std::string& name, int msec) {
    MySound* sound = findBGM(name);
    if (suspended() || !sound) return;
    // Sets four points. For a pass of 30,000 ms and a fade of 1000 they lie at slots 0, 10, 290
    // and 300. soundLen() loads the asset if it is not loaded yet.
    sound->_start_vol(0);
    sound->_insert_vol(msec, sound->currentVol());
    sound->_insert_vol(sound->soundLen() * MySound::SLOT_MS - msec, sound->currentVol());
    sound->_end_vol(0);
}

void MySoundManager::resetBGM(const std::string& name) {
    // Also silences a playing sound, since _reset_vol() closes its channel.
    if (MySound* sound = findBGM(name)) sound->_reset_vol();
}

void MySoundManager::resetSE(const std::string& name) {
    if (MySound* sound = findSE(name)) sound->_reset_vol();
}

}  // namespace tovaris
