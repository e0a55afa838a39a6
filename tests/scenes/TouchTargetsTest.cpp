#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "pilot/GameDriver.h"
#include "pilot/Playthrough.h"
#include "server/DevServer.h"

namespace tovaris {
namespace {

constexpr double LEAST_SIDE = 64;
constexpr int FRAMES_BETWEEN_LOOKS = 5;

bool isButton(const DisplayObject& object) {
    const std::string& name = object.name;
    return name.ends_with("Btn") || name.ends_with("Button");
}

// Every button that can be touched on the road from the title through two flats to the picture book, on a
// screen of each shape, is at least a finger wide.
class TouchTargets : public testing::TestWithParam<DeviceKind> {};

TEST_P(TouchTargets, AreAFingerWideOnEveryScreenAndDialog) {
    server::DevServer server;  // for the phones' videos
    RuntimeOptions options;
    options.device = GetParam();
    options.server = server.address();
    GameDriver game(options);
    Playthrough playthrough(game);
    std::map<std::string, std::string> small;
    int frame = 0;
    game.afterFrame = [&] {
        if (++frame % FRAMES_BETWEEN_LOOKS != 0) return;
        game.findIf([&](const DisplayObject& object) {
            if (!isButton(object) || !object.mouseEnabled || !game.touchPoint(object)) return false;
            if (const Rect box = object.globalBounds(); box.width < LEAST_SIDE || box.height < LEAST_SIDE) {
                const std::string parent = object.parent() ? object.parent()->name + "/" : "";
                small[fmt::format("{}{} in {}", parent, object.name, playthrough.whereabouts())] =
                    fmt::format("{:.0f} x {:.0f}", box.width, box.height);
            }
            return false;
        });
    };
    playthrough.run(2);
    for (const auto& [button, size] : small) ADD_FAILURE() << button << " is " << size;
}

INSTANTIATE_TEST_SUITE_P(Devices, TouchTargets, testing::Values(DeviceKind::desktop, DeviceKind::iphone),
                         [](const auto& device) { return DeviceProfile::of(device.param).name; });

}  // namespace
}  // namespace tovaris
