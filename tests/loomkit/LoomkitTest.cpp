/*
 * Checks the small services under the game: log lines, text and number formatting, random ranges
 * and device facts. Tests that need a running platform create a Driver first, which also collects
 * the console lines and decides which device is reported. The text and hardware lookups are called
 * without one.
 */
#include <gmock/gmock.h>

#include <set>

#include "loomkit/core/BaseClass.h"
#include "loomkit/utility/Device.h"
#include "loomkit/utility/IosHardware.h"
#include "loomkit/utility/Random.h"
#include "loomkit/utility/Str.h"
#include "pilot/Driver.h"

namespace tovaris {
namespace {

// The same debug call is dropped before the switch and would be written after it. The line from
// onDeactivate() shows that the switch took effect, and that debug lines carry no level.
TEST(BaseClassTest, LinesCarryNameAndLevelAndDebugLinesNeedTheSwitch) {
    struct Service : BaseClass {
        Service() : BaseClass("Service") {
            logDebug("unseen");
            logWarning("careful");
            logError("broken");
            setDebugLogEnabled();
            onDeactivate();
        }
    };
    Driver driver;
    Service service;
    EXPECT_THAT(driver.console(),
                testing::ElementsAre("[Service] <WARNING> careful", "[Service] <ERROR> broken",
                                     "[Service] onDeactivate()"));
}

TEST(StrTest, TrimsEachLineOrEverything) {
    // Bars and ideographic spaces are trimmed like ordinary blanks, but the space inside the text
    // stays. With the second argument set, the inner ones go too.
    EXPECT_EQ(Str::trim("\u3000 |あ い|\t\r\n"), "あ い");
    EXPECT_EQ(Str::trim("a \u3000\n b"), "a\nb");
    EXPECT_EQ(Str::trim(" a |b\u3000c ", true), "abc");
}

TEST(StrTest, GroupsAndPadsNumbers) {
    EXPECT_EQ(Str::numberFormat(50000000), "50,000,000");
    // The sign is not counted as a digit, so three digits get no comma after it.
    EXPECT_EQ(Str::numberFormat(-999), "-999");
    EXPECT_EQ(Str::zeroPadding(0, 3), "000");
    // The width is a minimum: a longer number is not cut.
    EXPECT_EQ(Str::zeroPadding(1234, 3), "1234");
}

TEST(RandomTest, ReachesBothBoundsAndNothingBeyond) {
    Driver driver;
    std::set<int> small;
    std::set<std::uint32_t> large;
    for (int i = 0; i < 100; ++i) {
        small.insert(Random::range(-1, 1));
        // The upper bound is the largest 32-bit unsigned value, so neither bound fits a signed
        // int, and adding one to the top would wrap to 0.
        large.insert(Random::rangeUint(4294967294, 4294967295));
    }
    // A set is sorted and holds no duplicates, so this demands each value in the range and no
    // other. With 100 even draws, missing one is practically impossible.
    EXPECT_THAT(small, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(large, testing::ElementsAre(4294967294, 4294967295));

    // Bounds the wrong way round give a negative span: rounded down, not cut toward zero.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::range(3, 1), 2);
}

TEST(DeviceTest, TellsThePlatformsApart) {
    const std::pair<DeviceKind, const char*> CASES[] = {
        {DeviceKind::desktop, "windows 10 none"},
        {DeviceKind::iphone, "ios 16.4 iphone_14"},
        {DeviceKind::ipad, "ios 16.4 ipad_7th"},
        {DeviceKind::android, "android -1 none"},
    };
    for (const auto& [kind, facts] : CASES) {
        // Made anew in each round, so that the facts come from this device and not from the one
        // before.
        Driver driver({.device = kind});
        const std::string model(Device::hardware().value_or("none"));
        EXPECT_EQ(std::string(Device::osName()) + " " + Device::osVersion() + " " + model, facts);
        EXPECT_EQ(Device::hasNotch(), kind == DeviceKind::iphone);
    }
}

TEST(DeviceTest, KnowsTheScreenShapesOfIphones) {
    EXPECT_TRUE(IosHardware::hasDynamicIsland(IosHardware::find("iPhone15,2")));
    // A phone with a dynamic island counts as one with a notch as well.
    EXPECT_TRUE(IosHardware::hasNotch(IosHardware::find("iPhone15,2")));
    EXPECT_FALSE(IosHardware::hasNotch(IosHardware::find("iPhone14,6")));
    EXPECT_EQ(IosHardware::find("iPhone99,1"), "unknown");
    EXPECT_EQ(IosHardware::find(""), "unknown");
}

}  // namespace
}  // namespace tovaris
