/*
 * Starts the game on the desktop: the command line and the environment become RuntimeOptions, the
 * save folder is locked, and the window runs the runtime until it ends. Failures travel as
 * exceptions up to main(), which prints them and picks the exit code: EXIT_USAGE for a bad command
 * line, EXIT_FAILURE for the rest. A folder already in use takes its own path and also tells the
 * player in a window.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "BuildSettings.h"
#include "Main.h"
#include "platform/FolderLock.h"
#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/window/Window.h"

using namespace tovaris;

namespace {

constexpr int EXIT_USAGE = 2;

std::filesystem::path userDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: "/data" gives "/data/tovaris", while "data" is ignored and
    // HOME decides.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "tovaris";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
    return std::filesystem::path(home) / ".local" / "share" / "tovaris";
}

RuntimeOptions optionsFor(DeviceKind device, const std::string& dataDir) {
    RuntimeOptions options;
    options.device = device;
    // Made absolute so that a later change of working directory cannot move the saves.
    options.dataDir = dataDir.empty() ? userDataDir() : std::filesystem::absolute(dataDir);
    options.server = LocalServer::fromEnvironment();
    options.headless = false;
    options.startTime = Runtime::systemTime();
    options.seed = std::random_device()();
    // Being set is enough; even an empty value or 0 turns the console on.
    if (std::getenv("TOVARIS_LOG"))
        options.console = [](const std::string& line) { std::cerr << line << '\n'; };
    return options;
}

// A second copy on the same folder would overwrite the first one's progress with its own, older, picture of
// it, so it leaves every file alone and says why it does not start.
int refuseSecondCopy(const std::filesystem::path& folder) {
    const std::string message = fmt::format(
        "Tovarisはすでに起動しています。同じデータフォルダ（{}）では一つしか遊べません。", folder.string());
    std::cerr << "tovaris: " << message << '\n';
    Window::tellPlayer("Tovaris", message);
    return EXIT_FAILURE;
}

int play(const RuntimeOptions& options) {
    // The lock comes before the window and the runtime, so a second copy stops before either
    // exists. As the first local it is also destroyed last, and so still held while the runtime
    // shuts down.
    const std::optional<FolderLock> lock = FolderLock::take(options.dataDir);
    if (!lock) return refuseSecondCopy(options.dataDir);
    Window window("Tovaris", DeviceProfile::of(options.device));
    Runtime runtime(options, Window::makeDesktop());
    if (const auto icon = runtime.art().image("APP_ICON")) window.setIcon(*icon);
    runtime.stage().addNew<Main>();
    return window.run(runtime);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string device = "desktop";
        std::string dataDir;
        CLI::App app("Tovaris: collect the rent from forty tenants with something to hide.", "tovaris");
        app.set_version_flag("--version", std::string("Tovaris ") + settings::VERSION);
        app.add_option("--device", device, "The device to play as; desktop by default")
            ->check(CLI::IsMember({"desktop", "iphone", "ipad", "android"}));
        app.add_option("--data-dir", dataDir, "Where saves are kept; ~/.local/share/tovaris by default")
            ->type_name("DIR");
        app.footer("Set TOVARIS_LOG=1 to see the debug console.");
        // CLI::Success derives from CLI::ParseError, so without this inner catch a request for
        // help or the version would end below as a usage error.
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            return app.exit(helpOrVersion);
        }
        // The names allowed for --device have to be ones that DeviceProfile::named() knows, as
        // value() throws on an empty result.
        return play(optionsFor(DeviceProfile::named(device).value(), dataDir));
    } catch (const CLI::ParseError& error) {
        std::cerr << "tovaris: " << error.what() << " (see --help)\n";
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        std::cerr << "tovaris: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
