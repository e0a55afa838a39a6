/*
 * Times the frames of a playthrough and then watches memory over replays. bench hangs hooks on the
 * driver: one takes the time before a frame, the other draws it and hands the elapsed time to
 * FrameTimes, which keeps the overall times, the slowest frames and the hitch of each scene
 * change. Memory figures come from Linux's /proc.
 */
#include "pilot/Bench.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include "Main.h"
#include "PictureBookScene.h"
#include "SelectScene.h"
#include "pilot/Playthrough.h"
#include "system/scene/SceneController.h"

namespace tovaris {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double FRAME_BUDGET = 1000.0 / 30;
constexpr size_t WORST_SHOWN = 6;

// A line of /proc/self/status, in megabytes.
long memory(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The key includes its colon; stol skips the blanks after it and stops at the unit, which
        // is kB. "VmRSS:  204800 kB" gives 200. A key that is not found gives 0.
        if (line.starts_with(key)) return std::stol(line.substr(key.size())) / 1024;
    }
    return 0;
}

// Takes a copy because nth_element reorders it. times must not be empty. The position is rounded
// down: of 10 times, share 0.99 gives index 8, and share 1 gives index 9, the maximum.
double percentile(std::vector<float> times, double share) {
    const auto at = times.begin() + static_cast<long>(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, at);
    return *at;
}

const char* kindOf(const DisplayObject* scene) {
    if (dynamic_cast<const GameScene*>(scene)) return "play scene";
    if (dynamic_cast<const SelectScene*>(scene)) return "room select";
    return dynamic_cast<const PictureBookScene*>(scene) ? "picture book" : "title and opening";
}

class FrameTimes {
public:
    void add(double milliseconds, const SceneController& scenes, const std::string& where) {
        all.push_back(static_cast<float>(milliseconds));
        // The map is ordered from slowest to fastest, so the entry dropped is the fastest one
        // kept.
        worst.emplace(milliseconds, where + (scenes.isChanging() ? ", behind the curtain" : ""));
        if (worst.size() > WORST_SHOWN) worst.erase(std::prev(worst.end()));

        // A scene is built in one frame and started in another; the slower of them is the hitch.
        if (scenes.isChanging()) {
            // If the frames of a change take 12, 80 and 45 ms, 80 is kept and filed under the
            // scene that runs in the first frame after the change; the reset to 0 stops later
            // frames from filing it again.
            longestOfChange = std::max(longestOfChange, milliseconds);
        } else if (longestOfChange > 0) {
            starts[kindOf(scenes.scene().get())].push_back(
                static_cast<float>(std::exchange(longestOfChange, 0)));
        }
    }

    void print(std::ostream& out) const {
        fmt::print(out, "{} frames: median {:.2f} ms, 99th percentile {:.2f} ms, {} over {:.0f} ms\n",
                   all.size(), percentile(all, 0.5), percentile(all, 0.99),
                   std::ranges::count_if(all, [](float time) { return time > FRAME_BUDGET; }), FRAME_BUDGET);
        for (const auto& [time, where] : worst) fmt::print(out, "  {:6.1f} ms  {}\n", time, where);
        out << "Longest frame of a scene change:\n";
        for (const auto& [scene, times] : starts) {
            fmt::print(out, "  {}: median {:.1f} ms, worst {:.1f} ms\n", scene, percentile(times, 0.5),
                       percentile(times, 1));
        }
    }

private:
    std::vector<float> all;
    std::multimap<double, std::string, std::greater<>> worst;
    std::map<std::string, std::vector<float>> starts;
    double longestOfChange = 0;
};

}  // namespace

void bench(GameDriver& game, int rooms, std::ostream& out) {
    Playthrough playthrough(game);
    FrameTimes times;
    Clock::time_point start;
    game.beforeFrame = [&] { start = Clock::now(); };
    game.afterFrame = [&] {
        game.screenshot();
        times.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                  *game.main().sceneController, playthrough.whereabouts());
    };
    playthrough.run(rooms);
    times.print(out);
    fmt::print(out, "Peak memory: {} MB\n", memory("VmHWM:"));

    // The restart that ends a playthrough empties the caches, so growth shows only from one replay to the
    // next.
    const int flats = playthrough.chaptersPlayed() / Tables::STAT_AFTER;
    // Replays are still drawn, so what drawing allocates is counted too, but their times are no
    // longer recorded.
    game.afterFrame = [&] { game.screenshot(); };
    for (const char* round : {"one replay", "two replays"}) {
        playthrough.replay(flats);
        fmt::print(out, "After {}: {} MB, peak {} MB\n", round, memory("VmRSS:"), memory("VmHWM:"));
    }
    // The hooks refer to locals of this function, so they must not outlive it.
    game.beforeFrame = game.afterFrame = nullptr;
}

}  // namespace tovaris
