#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace tovaris {

// Decodes a mono or stereo sound file at the mixer's rate piece by piece. Any other file reads as empty.
class OggReader {
public:
    explicit OggReader(const std::string& path);

    std::int64_t frames() const { return length; }
    // Fills `stereo` with interleaved samples from frame `from` on, and with silence where there are none.
    void read(std::int64_t from, std::span<float> stereo);

private:
    void seek(std::int64_t frame);

    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    std::int64_t length = 0;
    std::int64_t next = 0;
    int channels = 0;
};

}  // namespace tovaris
