/*
 * Opens the default sound device on a background thread and hands its requests for samples to the
 * source. The destructor joins that thread before it reads what open() wrote, and closes the
 * device while the source still exists.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/audio/Audio.h"

namespace tovaris {

SdlAudioOutput::SdlAudioOutput(Source samples) : source(std::move(samples)), opener([this] { open(); }) {}

SdlAudioOutput::~SdlAudioOutput() {
    opener.join();
    if (device != 0) SDL_CloseAudioDevice(device);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::open() {
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Trying to open a device where there is none would fill the terminal with the driver's complaints.
    if (!started || SDL_GetNumAudioDevices(0) == 0) return;

    SDL_AudioSpec format{};
    format.freq = Sound::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = &source;
    format.callback = [](void* userdata, Uint8* bytes, int size) {
        (*static_cast<Source*>(userdata))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // With no changes allowed, SDL converts where the hardware differs, so the source can count on
    // float stereo at this rate. The device opens paused and asks for nothing until the next line.
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
}

}  // namespace tovaris
