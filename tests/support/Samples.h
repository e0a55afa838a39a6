#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/audio/OggReader.h"

namespace tovaris {

using Samples = std::vector<float>;  // interleaved stereo

inline Audio& audio() {
    return runtime().service<Audio>();
}

// The whole of a shipped sound, decoded in one go.
inline Samples decodeSound(const std::string& name) {
    OggReader reader(audio().load(name)->path);
    Samples samples(2 * reader.frames());
    reader.read(0, samples);
    return samples;
}

inline std::span<const float> excerpt(const Samples& samples, double fromMs, double lengthMs) {
    const auto count = [](double ms) { return 2 * std::llround(ms * Sound::SAMPLE_RATE / 1000); };
    return std::span(samples).subspan(count(fromMs), count(lengthMs));
}

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The factor by which `source` is contained in `heard`; about 0 if they are not the same passage.
inline double gainOf(std::span<const float> heard, std::span<const float> source) {
    double shared = 0;
    double power = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        shared += heard[i] * source[i];
        power += source[i] * source[i];
    }
    return shared / power;
}

}  // namespace tovaris
