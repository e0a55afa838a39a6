#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/OggReader.h"

namespace tovaris {

// One playback as the mixer sees it. Positions are in frames.
struct Voice {
    Sound sound;
    std::int64_t position = 0;
    std::int64_t repeatFrom = 0;
    int repeats = 0;
    double volume = 1;
    float gain = 1;  // Glides to `volume`, since a jump would click.
    bool finished = false;
    std::optional<std::int64_t> stoppedAt;  // A stopped voice sounds on while its gain glides to 0.
    int unreportedPasses = 0;
    std::function<void()> onPassEnd;
    std::optional<OggReader> reader;  // Opened when the voice is first heard.

    void stop();
};

// Sums voices into interleaved stereo. It knows neither clock nor device, and does no locking.
class Mixer {
public:
    void render(std::span<float> stereo);
    // Lets `frames` pass unheard, decoding nothing.
    void skip(std::int64_t frames);

    std::vector<std::shared_ptr<Voice>> voices;

private:
    void addVoice(Voice& voice, std::span<float> stereo);

    std::vector<float> decoded;
};

}  // namespace tovaris
