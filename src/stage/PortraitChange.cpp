/*
 * Turns a portrait change found in a talk into a list of finished bitmaps. findIn supplies the two
 * portrait numbers, and the constructor renders the mixed frames, pixelated for a mosaic. The
 * index of the next frame then tells how much is left to play.
 */
#include "stage/PortraitChange.h"

#include <algorithm>
#include <cmath>

namespace tovaris {
namespace {

constexpr int FUSION_MAX = 255;

// The size comes from the second image, so each frame matches the target even if the portraits
// differ in size.
Ref<BitmapData> copyOf(const BitmapData& source, const BitmapData& sizedLike) {
    auto copy = std::make_shared<BitmapData>(sizedLike.width(), sizedLike.height());
    copy->copyPixels(source);
    return copy;
}

/// Gives each square block the colour of the pixel at its centre.
void pixelate(BitmapData& image, int block) {
    const int width = image.width();
    const int height = image.height();
    const auto row = [pixels = image.editPixels().data(), width](int y) { return pixels + y * width; };
    for (int top = 0; top < height; top += block) {
        const int rows = std::min(block, height - top);
        auto* sample = row(top + rows / 2);
        for (int left = 0; left < width; left += block) {
            // Blocks at the right edge are cut short. With width 10 and block 4, the colours come
            // from columns 2, 6 and 9.
            const int columns = std::min(block, width - left);
            std::fill_n(sample + left, columns, std::uint32_t{sample[left + columns / 2]});
        }
        for (int y = top; y < top + rows; ++y) {
            if (row(y) != sample) std::copy_n(sample, width, row(y));
        }
    }
}

}  // namespace

std::optional<PortraitChange::Portraits> PortraitChange::findIn(const ScenarioSection& talk,
                                                                TalkTag::Kind kind) {
    std::string current;
    for (std::size_t line = 1; line < talk.size(); ++line) {
        for (const auto& tag : parseTalkTags(talk[line].tag)) {
            // The last Portrait tag before the change names the starting picture; it is empty if
            // there was none.
            if (tag.kind == kind) return Portraits{current, tag.value};
            if (tag.kind == TalkTag::Kind::Portrait) current = tag.value;
        }
    }
    return std::nullopt;
}

PortraitChange::PortraitChange(const BitmapData& from, const BitmapData& to, TalkTag::Kind kind, int fps) {
    const int steps = 2 * fps;
    for (int step = 1; step <= steps; ++step) {
        // Rounding can miss the full mix: at 30 fps, 60 steps of 4 reach only 240, so the target
        // is added after the loop. At 12 fps, 24 steps of 11 would give 264, hence the cap.
        const int mixStep = static_cast<int>(std::lround(static_cast<double>(FUSION_MAX) / steps));
        auto frame = copyOf(from, to);
        frame->merge(to, std::min(FUSION_MAX, step * mixStep));
        // The blocks grow and then shrink: with 60 steps, the size is 1 at step 1, 30 at steps 30
        // and 31, and 1 again at step 60.
        if (kind == TalkTag::Kind::MosaicChange) pixelate(*frame, std::min(step, steps + 1 - step));
        frames.push_back(std::move(frame));
    }
    frames.push_back(copyOf(to, to));
}

Ref<BitmapData> PortraitChange::skipToLastFrame() {
    shown = frames.size();
    return frames.back();
}

}  // namespace tovaris
