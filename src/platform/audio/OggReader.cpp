#include "platform/audio/OggReader.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/audio/Audio.h"

namespace tovaris {

OggReader::OggReader(const std::string& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file || info.samplerate != Sound::SAMPLE_RATE || info.channels > 2) return;
    if (info.frames == SF_COUNT_MAX) return;  // The file is cut short.
    length = info.frames;
    channels = info.channels;
}

void OggReader::read(std::int64_t from, std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    if (from >= length) return;
    if (from != next) next = sf_seek(file.get(), from, SEEK_SET);
    if (from != next) return;

    const sf_count_t count = sf_readf_float(file.get(), stereo.data(), std::ssize(stereo) / 2);
    next += count;
    if (channels == 1) {
        for (sf_count_t i = count - 1; i >= 0; --i) stereo[2 * i] = stereo[2 * i + 1] = stereo[i];
    }
}

}  // namespace tovaris
