/*
 * Moves voices through their sounds, either mixing them into a buffer or letting time pass
 * unheard. Both ways go through advance, which counts ended passes and decides on repeats, so a
 * voice keeps the same time whether or not it is heard. Finished voices stay in the list until the
 * owner removes them.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace tovaris {
namespace {

// The gain moves by 1 in 5 ms.
constexpr float GLIDE_PER_FRAME = 200.0F / Sound::SAMPLE_RATE;

// Moves on by up to `frames`, but not beyond the end of the pass; returns how far.
std::int64_t advance(Voice& voice, std::int64_t frames) {
    const std::int64_t step = std::min(frames, voice.sound.frames - voice.position);
    voice.position += step;
    if (voice.position == voice.sound.frames) {
        ++voice.unreportedPasses;
        // With repeats = 1 the first end sees 1 and goes on, the second sees 0 and finishes. A
        // repeat from the very end would never get further, so it finishes too.
        voice.finished = voice.repeats-- <= 0 || voice.repeatFrom >= voice.sound.frames;
        if (!voice.finished) voice.position = voice.repeatFrom;
    }
    return step;
}

float targetGain(const Voice& voice) {
    return voice.stoppedAt ? 0.0F : static_cast<float>(voice.volume);
}

}  // namespace

void Voice::stop() {
    // A second stop, as when a channel is dropped after stopAll, keeps the first position.
    if (!stoppedAt) stoppedAt = position;
}

void Mixer::render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    for (const auto& voice : voices) addVoice(*voice, stereo);
    for (float& sample : stereo) sample = std::clamp(sample, -1.0F, 1.0F);
}

void Mixer::addVoice(Voice& voice, std::span<float> stereo) {
    const float target = targetGain(voice);
    while (!voice.finished && !stereo.empty()) {
        // Taken before advance, which may jump back to repeatFrom. If 1000 frames are wanted and
        // 300 are left in the pass, one round mixes 300 and the next up to 700 from there.
        const std::int64_t from = voice.position;
        decoded.resize(2 * advance(voice, std::ssize(stereo) / 2));
        // A voice that is silent and stays so moves on without being decoded.
        if (voice.gain != 0 || target != 0) {
            if (!voice.reader) voice.reader.emplace(voice.sound.path);
            voice.reader->read(from, decoded);
            for (std::size_t i = 0; i < decoded.size(); i += 2) {
                voice.gain = std::clamp(target, voice.gain - GLIDE_PER_FRAME, voice.gain + GLIDE_PER_FRAME);
                stereo[i] += decoded[i] * voice.gain;
                stereo[i + 1] += decoded[i + 1] * voice.gain;
            }
        }
        stereo = stereo.subspan(decoded.size());
    }
    if (voice.stoppedAt && voice.gain == 0) voice.finished = true;
}

void Mixer::skip(std::int64_t frames) {
    for (const auto& voice : voices) {
        // Nobody hears a jump here, so the gain needs no glide and stopped voices finish at once.
        voice->gain = targetGain(*voice);
        if (voice->stoppedAt) voice->finished = true;
        for (std::int64_t left = frames; left > 0 && !voice->finished;) left -= advance(*voice, left);
    }
}

}  // namespace tovaris
