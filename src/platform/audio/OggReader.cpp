#include "platform/audio/OggReader.h"

#include <sndfile.h>

#include <algorithm>
#include <vector>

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

// libsndfile lands beside the mark when it seeks into a file's last Ogg page, so that page is read up to.
void OggReader::seek(std::int64_t frame) {
    constexpr std::int64_t LONGEST_PAGE = 255 * 1024;
    next = sf_seek(file.get(), std::clamp<std::int64_t>(length - LONGEST_PAGE, 0, frame), SEEK_SET);
    if (next < 0) return;
    std::vector<float> passed((frame - next) * channels);
    next += sf_readf_float(file.get(), passed.data(), frame - next);
}

void OggReader::read(std::int64_t from, std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    if (from >= length) return;
    if (from != next) seek(from);
    if (from != next) return;

    const sf_count_t count = sf_readf_float(file.get(), stereo.data(), std::ssize(stereo) / 2);
    next += count;
    if (channels == 1) {
        for (sf_count_t i = count - 1; i >= 0; --i) stereo[2 * i] = stereo[2 * i + 1] = stereo[i];
    }
}

}  // namespace tovaris
