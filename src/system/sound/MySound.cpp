/*
 * Plays one sound and works out its volume from the default volume, the master volume, a fade and
 * an envelope. openChannel() starts playback for both a new start and a resume, endPass() counts
 * the passes, and sound_loop() moves the fade or envelope on as the playing position advances.
 * Volume changes go through applyVol(), which keeps the chosen volume apart from the audible one,
 * so that muting loses nothing. Stopping releases both the channel and the asset, and the next
 * start loads the asset again.
 */
#include "system/sound/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Runtime.h"

namespace tovaris {

MySound::MySound(std::string soundClass, double start, int passes, double vol)
    : SoundClass(std::move(soundClass)),
      startTime(start),
      loops(std::max(passes, 1)),
      _defVol(vol),
      _currentVol(vol) {}

const Sound& MySound::loadedSound() {
    if (!sound) sound = runtime().service<Audio>().load(SoundClass);
    return *sound;
}

int MySound::soundLen() {
    // Whole slots only: 5250 ms with a start at 1000 leaves 4250 ms, or 42 slots. A start beyond
    // the end gives 0.
    return std::max(0, static_cast<int>((loadedSound().lengthMs() - startTime) / SLOT_MS));
}

void MySound::_play(int msec) {
    // A new start forgets an old pause and the fade it kept: a resume would go back to the pause's position,
    // and a fade-out that the pause ended would end the new start too.
    if (std::exchange(chudanFlg, false)) fadeFlg = Fade::FADE_NONE;
    if (!volumeOffFlg) {
        currentPos = 0;
        // Less than one slot means no fade, and an envelope that is set takes precedence over a
        // fade-in.
        if (msec >= SLOT_MS && !envelope.isSet()) startFade(Fade::FADE_IN, _currentVol, msec);
    }
    openChannel(startTime);
}

void MySound::openChannel(double fromMs) {
    // Chosen before the channel opens, so that its first samples already have the right volume: a
    // fade-in starts at 0, not at full.
    chosenVol = passVol();
    // The first pass is not a repeat: with 3 loops and none ended, 3 - 0 - 1 gives 2 repeats. A
    // resume starts in mid-sound, but its repeats go back to startTime.
    _soundChannel =
        runtime().service<Audio>().play(loadedSound(), {.startMs = fromMs,
                                                        .volume = audibleVol(),
                                                        .repeats = std::max(loops - loop_cnt - 1, 0),
                                                        .repeatFromMs = startTime,
                                                        .onPassEnd = [this] { endPass(); }});
    _lastPlayTime = runtime().millis();
}

void MySound::endPass() {
    // With 3 loops the third call brings the count to 3 and lets the channel go, after which
    // isPlay() is false.
    if (++loop_cnt >= loops) {
        _soundChannel.reset();
        return;
    }
    // The channel has already run on into the next pass, without a gap.
    if (!volumeOffFlg) currentPos = 0;
    applyVol(passVol());
    _lastPlayTime = runtime().millis();
}

void MySound::_stop() {
    chudanFlg = false;
    loop_cnt = 0;
    fadeFlg = Fade::FADE_NONE;
    // Must be read while the channel still exists; _rePlay() continues from here after a pause.
    if (_soundChannel) chudan_position = static_cast<int>(_soundChannel->position());
    _soundChannel.reset();
    sound.reset();
    // Emptied before it is called, so that a callback which stops this sound again does not run
    // twice.
    if (const auto completion = std::exchange(fadeCompletionCallback, nullptr)) completion();
}

void MySound::_stop_fade(int msec, std::function<void()> callback) {
    if (!_soundChannel) return _stop();
    fadeCompletionCallback = std::move(callback);
    startFade(Fade::FADE_OUT, _soundChannel->volume(), msec);
    // The fade starts from what is heard: from silence while muted, so that an unmute before its first
    // step does not bring the old volume back.
    chosenVol = fadeVol;
}

void MySound::_chudan() {
    if (!isPlay()) return;
    // _stop() clears the fade and the pause flag, so the fade is saved first and both are set
    // afterwards. The fade's step count is not touched and goes on after the resume.
    const Fade fade = fadeFlg;
    _stop();
    chudanFlg = true;
    fadeFlg = fade;
}

void MySound::_rePlay() {
    if (std::exchange(chudanFlg, false)) openChannel(chudan_position);
}

void MySound::soundDelete() {
    if (sound) _stop();
}

void MySound::sound_loop() {
    if (!_soundChannel) return;
    // Rounded up: 250 ms gives slot 3. Further frames in the same slot return below, so the frame
    // rate does not speed up a fade.
    const int slot = static_cast<int>(std::ceil(_soundChannel->position() / SLOT_MS));
    if (slot == currentPos) return;
    currentPos = slot;
    // A fade keeps time while its kind is switched off, silently: a fade-out must still end the sound.
    if (isFade()) {
        stepFade();
    } else if (!volumeOffFlg) {
        applyVol(steadyVol());
    }
}

void MySound::startFade(Fade kind, double fullVol, int msec) {
    fadeFlg = kind;
    fadeVol = fullVol;
    fadeCnt = 0;
    // 1000 ms makes 10 steps. At least one is kept, as fadeStepVol() divides by this.
    fadeLen = std::max(msec / SLOT_MS, 1);
}

void MySound::stepFade() {
    const bool last = ++fadeCnt >= fadeLen;
    // The last step of a fade-out stops the sound instead of setting 0, which also runs the
    // completion.
    if (last && fadeFlg == Fade::FADE_OUT) return _stop();
    applyVol(volumeOffFlg ? 0 : fadeStepVol());
    // Cleared only after the volume is set, because fadeStepVol() reads the direction from it.
    if (last) fadeFlg = Fade::FADE_NONE;
}

double MySound::fadeStepVol() const {
    // With fadeVol 0.8, fadeLen 4 and fadeCnt 1 this is 0.2: a fade-in is then at 0.2, a fade-out
    // at 0.6.
    const double risen = fadeVol * fadeCnt / fadeLen;
    return fadeFlg == Fade::FADE_IN ? risen : fadeVol - risen;
}

double MySound::steadyVol() const {
    // The envelope holds values without the master volume, which is multiplied in here;
    // _currentVol already contains it.
    return envelope.isSet() ? envelope.at(currentPos) * masterVol : _currentVol;
}

double MySound::passVol() const {
    if (volumeOffFlg) return 0;
    return isFade() && !envelope.isSet() ? fadeStepVol() : steadyVol();
}

void MySound::applyVol(double vol) {
    chosenVol = vol;
    if (_soundChannel) _soundChannel->setVolume(audibleVol());
}

void MySound::mute(bool muted) {
    _isMuted = muted;
    applyVol(chosenVol);
}

void MySound::volumeDisable() {
    volumeOffFlg = true;
    applyVol(0);
}

void MySound::volumeEnable() {
    volumeOffFlg = false;
    applyVol(steadyVol());
}

void MySound::changeMasterVol(double vol) {
    masterVol = vol;
    // Cut to three decimals: 0.25 * 0.25 = 0.0625 becomes 0.062.
    _currentVol = std::trunc(_defVol * vol * VOL_SIGNIFICANT_DIGIT) / VOL_SIGNIFICANT_DIGIT;
    // Done before the switched-off test, so that a fade running silently also has the new volume
    // as its base.
    if (isFade()) fadeVol = _currentVol;
    if (volumeOffFlg) return;
    if (isFade()) {
        applyVol(fadeStepVol());
    } else if (!envelope.isSet()) {
        applyVol(_currentVol);
    }
}

void MySound::changeDefaultVol(double vol) {
    _defVol = vol;
    changeMasterVol(masterVol);
}

void MySound::_insert_vol(int msec, double vol) {
    // 1000 ms is slot 10. Very short times go to slot 1, as slot 0 belongs to _start_vol(), and
    // times past the end go to the last slot.
    envelope.set(std::min(std::max(msec / SLOT_MS, 1), soundLen()), vol);
}

void MySound::_reset_vol() {
    envelope.clear();
    // Without this, _rePlay() could reopen the channel that is closed here.
    chudanFlg = false;
    _soundChannel.reset();
    sound.reset();
}

}  // namespace tovaris
