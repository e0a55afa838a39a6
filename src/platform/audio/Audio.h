#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tovaris {

class Runtime;
struct Voice;

// A packaged sound. Its samples stay on disk and are streamed while it plays.
struct Sound {
    static constexpr int SAMPLE_RATE = 44100;

    std::string path;
    std::int64_t frames = 0;

    double lengthMs() const { return frames * 1000.0 / SAMPLE_RATE; }
};

struct PlayOptions {
    double startMs = 0;
    double volume = 1;  // A gain factor; it may exceed 1.
    // Passes to play after the first. The mixer joins them sample to sample, which a restart from the
    // end notice, up to a frame late, could not do.
    int repeats = 0;
    double repeatFromMs = 0;
    // Called from the frame loop after the end of each pass, never after a stop. It may drop the channel.
    std::function<void()> onPassEnd;
};

class SoundChannel;

// Sound output, reached by `runtime().service<Audio>()`. Without a device (headless, none present, or not
// open yet) sounds keep time silently on the runtime's clock.
class Audio {
public:
    explicit Audio(Runtime& runtime);
    ~Audio();

    // The shipped sound/NAME.ogg. A missing or unreadable file is reported and has length 0.
    std::shared_ptr<const Sound> load(const std::string& name);
    [[nodiscard]] std::unique_ptr<SoundChannel> play(const Sound& sound, PlayOptions options);
    // Stops every channel where it is, without end notices.
    void stopAll();

    // For headless runs, which otherwise decode nothing: keeps all that is mixed from now on.
    void startRecording();
    // The interleaved stereo samples mixed since the last call.
    std::vector<float> takeRecording();

    struct Engine;

private:
    std::unique_ptr<Engine> engine;
    std::map<std::string, std::shared_ptr<const Sound>> sounds;
};

// One running playback; dropping it stops the sound. It must not outlive the runtime.
class SoundChannel {
public:
    SoundChannel(Audio::Engine& owner, std::shared_ptr<Voice> playing);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    double volume() const;
    void setVolume(double volume);
    // Milliseconds from the beginning of the sound.
    double position() const;

private:
    Audio::Engine& engine;
    std::shared_ptr<Voice> voice;
};

}  // namespace tovaris
