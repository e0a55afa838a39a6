#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "system/sound/VolumeEnvelope.h"

namespace tovaris {

// One registered sound, played on at most one channel at a time. Volumes are gain factors.
// Fades and the envelope move once per slot (100 ms) of playback, so they wait while the sound is paused. A
// fade moves on, silently, while the sound is switched off.
class MySound {
public:
    static constexpr int SLOT_MS = 100;

    MySound(std::string soundClass, double start, int passes, double vol);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    // Starts or restarts the sound, fading in over `msec` if that is at least one slot. Forgets a pause.
    void _play(int msec = 0);
    // Stops, releases the asset, and runs the completion of a fade-out.
    void _stop();
    // Fades out and stops. `callback` runs at the next stop, whatever causes it.
    void _stop_fade(int msec, std::function<void()> callback);
    // Pauses, keeping the position and a running fade.
    void _chudan();
    void _rePlay();
    // The per-frame step of a fade or an envelope.
    void sound_loop();
    void soundDelete();

    void mute(bool muted);
    void volumeDisable();
    void volumeEnable();
    void changeMasterVol(double vol);
    void changeDefaultVol(double vol);

    void _start_vol(double vol) { envelope.set(0, vol); }
    void _end_vol(double vol) { envelope.set(soundLen(), vol); }
    void _insert_vol(int msec, double vol);
    void _reset_vol();

    // The slots of one pass; loads the asset.
    int soundLen();
    double defVol() const { return _defVol; }
    double currentVol() const { return _currentVol; }
    std::int64_t lastPlayTime() const { return _lastPlayTime; }
    bool isPlay() const { return _soundChannel != nullptr; }
    bool isChudan() const { return chudanFlg; }
    bool isFade() const { return fadeFlg != Fade::FADE_NONE; }
    bool isLoop() const { return envelope.varies(); }

private:
    enum class Fade { FADE_NONE, FADE_OUT, FADE_IN };
    static constexpr double VOL_SIGNIFICANT_DIGIT = 1000;

    const Sound& loadedSound();
    void openChannel(double fromMs);
    void endPass();
    void startFade(Fade kind, double fullVol, int msec);
    void stepFade();
    double fadeStepVol() const;
    double steadyVol() const;
    double passVol() const;
    double audibleVol() const { return _isMuted ? 0 : chosenVol; }
    void applyVol(double vol);

    std::string SoundClass;
    double startTime;
    int loops;
    int loop_cnt = 0;
    std::shared_ptr<const Sound> sound;
    std::unique_ptr<SoundChannel> _soundChannel;
    std::int64_t _lastPlayTime = 0;
    int currentPos = 0;

    double _defVol;
    double masterVol = 1;
    double _currentVol;
    double chosenVol = 0;  // Kept up to date while muted, for the unmute.
    bool _isMuted = false;
    bool volumeOffFlg = false;
    VolumeEnvelope envelope;

    bool chudanFlg = false;
    int chudan_position = -1;

    Fade fadeFlg = Fade::FADE_NONE;
    double fadeVol = 0;
    int fadeLen = 1;
    int fadeCnt = 0;
    std::function<void()> fadeCompletionCallback;
};

}  // namespace tovaris
