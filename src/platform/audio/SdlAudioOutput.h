#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <thread>

namespace tovaris {

// The machine's sound device. Opening one can take seconds, so that is done in the background.
class SdlAudioOutput {
public:
    using Source = std::function<void(std::span<float> stereo)>;

    // `samples` is called on the device's thread, and never if there is no device.
    explicit SdlAudioOutput(Source samples);
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput();

private:
    void open();

    Source source;
    bool started = false;
    std::uint32_t device = 0;
    std::thread opener;
};

}  // namespace tovaris
