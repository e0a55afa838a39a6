#include <CLI/CLI.hpp>
#include <iostream>

#include "pilot/GameDriver.h"
#include "pilot/Look.h"

using namespace tovaris;

namespace {

void addDeviceOption(CLI::App& command, RuntimeOptions& options) {
    command
        .add_option_function<std::string>(
            "--device", [&](const std::string& name) { options.device = DeviceProfile::named(name).value(); },
            "The device to play on")
        ->check(CLI::IsMember({"desktop", "iphone", "ipad", "android"}));
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays Tovaris without a window, by pointer events alone.", "tovaris-pilot");
    app.require_subcommand(1);
    RuntimeOptions options;

    std::string file;
    auto* shot = app.add_subcommand("shot", "Start the game and save a picture of its first screen");
    shot->add_option("FILE", file, "The PNG file to write")->required();
    addDeviceOption(*shot, options);
    shot->callback([&] {
        GameDriver game(options);
        game.settle();
        game.saveScreenshot(file);
    });

    std::string tag;
    std::string folder;
    auto* lookAt =
        app.add_subcommand("look", "Play one tenant and save what a player sees, with a contact sheet");
    lookAt->add_option("TAG", tag, "The tenant, such as BABY")->required();
    lookAt->add_option("DIR", folder, "The folder to write to")->required();
    addDeviceOption(*lookAt, options);
    lookAt->callback([&] {
        GameDriver game(options);
        look(game, tag, folder);
    });

    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tovaris-pilot: " << error.what() << '\n';
    return 1;
}
