#include "pilot/ReadmePictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pilot/GameDriver.h"
#include "platform/Files.h"
#include "server/DevServer.h"

namespace tovaris {
namespace {

Ref<BitmapData> readPicture(const std::filesystem::path& file) {
    return BitmapData::decode(files::read(file).value_or(""));
}

// The mean difference of the colour channels, from 0 to 255; a compressed copy of the same picture stays near
// 0.
double differenceOf(const BitmapData& one, const BitmapData& other) {
    double sum = 0;
    const auto theirs = other.pixels();
    for (std::size_t i = 0; i < one.pixels().size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8)
            sum += std::abs(static_cast<int>(one.pixels()[i] >> shift & 0xff) -
                            static_cast<int>(theirs[i] >> shift & 0xff));
    }
    return sum / (3.0 * static_cast<double>(one.pixels().size()));
}

// When a screen or a room changes, `tovaris-pilot readme docs --device iphone` draws them again.
TEST(ReadmePictures, ShowTheGameAsItIsNow) {
    server::DevServer server;
    RuntimeOptions options;
    options.device = DeviceKind::iphone;
    options.server = server.address();
    GameDriver game(options);
    TempDir folder;
    drawReadmePictures(game, folder.path());

    for (const char* name : {"screenshots.jpg", "tenants.jpg"}) {
        SCOPED_TRACE(name);
        const auto shipped = readPicture(std::filesystem::path(TOVARIS_SOURCE_DIR) / "docs" / name);
        const auto drawn = readPicture(folder.path() / name);
        ASSERT_TRUE(shipped && drawn);
        ASSERT_EQ(shipped->width(), drawn->width());
        ASSERT_EQ(shipped->height(), drawn->height());
        EXPECT_LT(differenceOf(*shipped, *drawn), 2.0);
    }
}

}  // namespace
}  // namespace tovaris
