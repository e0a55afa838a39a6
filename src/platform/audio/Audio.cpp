/*
 * Plays sounds as voices in a mixer that the game's thread and the device's thread share under one
 * mutex. Engine::lock brings the mixer up to the runtime's clock before anything is changed, until
 * the device sets the pace. The mixer counts the passes that end, and the runtime's tick reports
 * them after the mutex is released.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/Runtime.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SdlAudioOutput.h"

namespace tovaris {
namespace {

std::int64_t toFrames(double milliseconds) {
    return std::llround(milliseconds * Sound::SAMPLE_RATE / 1000);
}

}  // namespace

// The runtime's clock drives the mixer until a device first asks for samples; from then on the device does.
struct Audio::Engine {
    explicit Engine(Runtime& owner) : runtime(owner), clockFrame(toFrames(owner.millis())) {}

    // The game's thread takes this before it touches the mixer or a voice, and finds them up to date.
    std::unique_lock<std::mutex> lock() {
        std::unique_lock held(mutex);
        if (!deviceRuns) followClock();
        return held;
    }

    void followClock() {
        const std::int64_t now = toFrames(runtime.millis());
        // Both ends are rounded from absolute times, so rounding errors do not add up over many
        // short steps.
        const std::int64_t frames = now - std::exchange(clockFrame, now);
        if (frames == 0) return;
        if (!recording) return mixer.skip(frames);
        // Two samples for each frame; the mixer fills only the new tail.
        recording->resize(recording->size() + 2 * frames);
        mixer.render(std::span(*recording).last(2 * frames));
    }

    void feedDevice(std::span<float> stereo) {
        const std::scoped_lock held(mutex);
        // Set under the mutex, so lock() either still follows the clock or leaves time to the
        // device, and the two never both advance the voices for one caller.
        deviceRuns = true;
        mixer.render(stereo);
    }

    // One entry for each pass that has ended. Finished voices leave the mixer.
    std::vector<std::shared_ptr<Voice>> takeEndedPasses() {
        const auto held = lock();
        std::vector<std::shared_ptr<Voice>> ended;
        for (const auto& voice : mixer.voices) {
            // A short loop may end several times between two ticks; three ended passes give three
            // entries and thus three calls.
            ended.insert(ended.end(), std::exchange(voice->unreportedPasses, 0), voice);
        }
        std::erase_if(mixer.voices, [](const auto& voice) { return voice->finished; });
        return ended;
    }

    void reportEnds() {
        // The mutex is free again here, since a callback may play a sound or drop its channel, and
        // both take it. The list keeps the voices alive meanwhile. The stop is checked before each
        // call because an earlier callback may have stopped the voice.
        for (const auto& voice : takeEndedPasses()) {
            if (!voice->stoppedAt && voice->onPassEnd) voice->onPassEnd();
        }
    }

    Runtime& runtime;
    std::int64_t clockFrame;
    std::mutex mutex;
    Mixer mixer;
    bool deviceRuns = false;
    std::optional<std::vector<float>> recording;
    Connection ticking;
    std::optional<SdlAudioOutput> output;  // Last, so that its thread ends before what it uses.
};

Audio::Audio(Runtime& runtime) : engine(std::make_unique<Engine>(runtime)) {
    engine->ticking = runtime.onTick([this] { engine->reportEnds(); });
    if (!runtime.options().headless) {
        engine->output.emplace(
            [target = engine.get()](std::span<float> stereo) { target->feedDevice(stereo); });
    }
}

Audio::~Audio() = default;

std::shared_ptr<const Sound> Audio::load(const std::string& name) {
    auto& sound = sounds[name];
    if (!sound) {
        const std::string path = engine->runtime.options().installDir / "sound" / (name + ".ogg");
        // A sound that cannot be read is cached too, so its error is logged once. The reader
        // serves only to learn the length here.
        sound = std::make_shared<Sound>(Sound{path, OggReader(path).frames()});
        if (sound->frames == 0) engine->runtime.log("[Audio] <ERROR> cannot read " + path);
    }
    return sound;
}

std::unique_ptr<SoundChannel> Audio::play(const Sound& sound, PlayOptions options) {
    // Keeps positions within the sound: 500 ms becomes frame 22050, or the end if the sound is
    // shorter. A voice that starts at the end, as with a sound of length 0, finishes at its first
    // advance and still reports one pass.
    const auto frameAt = [&](double ms) { return std::clamp<std::int64_t>(toFrames(ms), 0, sound.frames); };
    const auto voice = std::make_shared<Voice>(Voice{.sound = sound,
                                                     .position = frameAt(options.startMs),
                                                     .repeatFrom = frameAt(options.repeatFromMs),
                                                     .repeats = options.repeats,
                                                     .volume = options.volume,
                                                     .onPassEnd = std::move(options.onPassEnd)});
    // An attack stays sharp; a start in mid-sound glides in.
    voice->gain = voice->position == 0 ? static_cast<float>(options.volume) : 0;

    // Must come before the voice joins the mixer, or the time since the last catch-up would be
    // taken from its beginning.
    const auto held = engine->lock();
    engine->mixer.voices.push_back(voice);
    return std::make_unique<SoundChannel>(*engine, voice);
}

void Audio::stopAll() {
    const auto held = engine->lock();
    for (const auto& voice : engine->mixer.voices) voice->stop();
}

void Audio::startRecording() {
    const auto held = engine->lock();
    engine->recording.emplace();
}

std::vector<float> Audio::takeRecording() {
    const auto held = engine->lock();
    // Leaves an empty recording in place, so recording goes on. Without an earlier startRecording,
    // value() throws.
    return std::exchange(engine->recording.value(), {});
}

SoundChannel::SoundChannel(Audio::Engine& owner, std::shared_ptr<Voice> playing)
    : engine(owner), voice(std::move(playing)) {}

SoundChannel::~SoundChannel() {
    const auto held = engine.lock();
    // The mixer shares the voice and lets it fade out; a later tick removes it.
    voice->stop();
}

double SoundChannel::volume() const {
    return voice->volume;
}

void SoundChannel::setVolume(double volume) {
    const auto held = engine.lock();
    voice->volume = volume;
}

double SoundChannel::position() const {
    const auto held = engine.lock();
    // A stopped voice still moves on while it fades, so the position of the stop is reported
    // instead.
    return voice->stoppedAt.value_or(voice->position) * 1000.0 / Sound::SAMPLE_RATE;
}

}  // namespace tovaris
