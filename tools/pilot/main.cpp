/*
 * Turns the command line into one Arguments object and runs the chosen subcommand with it. The
 * options write into that object by reference, and the subcommand's callback hands it to its run
 * function while CLI11 is still parsing. Commands that play through withGame get a local server
 * when the device is not a desktop; look and monkey pass their options on directly. Exceptions
 * from a command end up in main, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pilot/Bench.h"
#include "pilot/Look.h"
#include "pilot/Monkey.h"
#include "pilot/Playthrough.h"
#include "pilot/ReadmePictures.h"
#include "server/DevServer.h"

using namespace tovaris;

namespace {

// One object serves all subcommands. A field whose option the chosen command lacks, or the user
// leaves out, keeps its default.
struct Arguments {
    RuntimeOptions options;
    std::string tag;
    std::filesystem::path folder;
    // 0 means all flats. It can only come from leaving the option out, as --rooms accepts positive
    // numbers only.
    int rooms = 0;
    std::int64_t frames = 100'000;
    bool garble = false;
};

// Starts the game without a local server, whatever the device.
void runLook(const Arguments& arguments) {
    GameDriver game(arguments.options);
    look(game, arguments.tag, arguments.folder);
}

// A phone earns its hints and after-stories by videos, which need the server.
void withGame(RuntimeOptions options, const std::function<void(GameDriver&)>& use) {
    // Declared before the game so that it is destroyed after it: the server is still there while
    // the game shuts down. For a desktop it stays empty and no server starts.
    std::optional<server::DevServer> server;
    // `options` is a copy, so the server's address does not reach the caller's arguments.
    if (options.device != DeviceKind::desktop) options.server = server.emplace().address();
    GameDriver game(options);
    use(game);
}

void runPlay(const Arguments& arguments) {
    withGame(arguments.options, [&](GameDriver& game) {
        // The folder is empty unless --shots was given, and then no pictures are saved.
        Playthrough playthrough(game, arguments.folder);
        playthrough.run(arguments.rooms);
        // Reached only if the run did not throw, so a play that got stuck prints no count.
        std::cout << playthrough.chaptersPlayed() << " chapters played\n";
    });
}

void runBench(const Arguments& arguments) {
    withGame(arguments.options, [&](GameDriver& game) { bench(game, arguments.rooms, std::cout); });
}

void runReadme(const Arguments& arguments) {
    withGame(arguments.options, [&](GameDriver& game) { drawReadmePictures(game, arguments.folder); });
}

// Passes on the options rather than a GameDriver, so no game is created here.
void runMonkey(const Arguments& arguments) {
    std::cout << monkey(arguments.options, arguments.frames, arguments.garble) << '\n';
}

CLI::App& addCommand(CLI::App& app, Arguments& arguments, const std::string& name, const std::string& help,
                     void (*run)(const Arguments&)) {
    // CLI11 runs the IsMember check before this function, so an unlisted name is refused as a
    // usage error and does not reach value().
    const auto setDevice = [&](const std::string& device) {
        arguments.options.device = DeviceProfile::named(device).value();
    };
    // The callback runs once the command's options have been parsed. It keeps a reference to
    // `arguments`, which must therefore outlive the parse.
    CLI::App& command = *app.add_subcommand(name, help)->callback([&arguments, run] { run(arguments); });
    command.add_option_function<std::string>("--device", setDevice, "The device to play on")
        ->check(CLI::IsMember({"desktop", "iphone", "ipad", "android"}));
    return command;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays Tovaris without a window, by pointer events alone.", "tovaris-pilot");
    // Exactly one subcommand must be given; none or two is a usage error.
    app.require_subcommand(1);
    Arguments arguments;

    auto& lookAt = addCommand(app, arguments, "look", "Play one tenant and save what a player sees", runLook);
    lookAt.add_option("TAG", arguments.tag, "The tenant, such as BABY")->required();
    lookAt.add_option("DIR", arguments.folder, "The folder to write to")->required();

    auto& play = addCommand(app, arguments, "play", "Play the game through from an empty save", runPlay);
    play.add_option("--data-dir", arguments.options.dataDir, "Where to keep the save");
    play.add_option("--shots", arguments.folder, "Save a picture of every screen and dialog in this folder");

    auto& measure =
        addCommand(app, arguments, "bench", "Draw every frame of real play, and time it", runBench);
    // Both commands bind --rooms to the same field, which is harmless because only one of them can
    // run.
    for (CLI::App* command : {&play, &measure}) {
        command->add_option("--rooms", arguments.rooms, "How many flats; all by default")
            ->check(CLI::PositiveNumber);
    }

    auto& mistreat = addCommand(app, arguments, "monkey", "Mistreat the game at random", runMonkey);
    mistreat.add_option("--seed", arguments.options.seed, "The same seed gives the same run");
    mistreat.add_option("--frames", arguments.frames, "For how long");
    mistreat.add_flag("--garble", arguments.garble, "Damage saves, server answers and ad notices too");

    auto& readme =
        addCommand(app, arguments, "readme", "Draw the README's pictures from the game", runReadme);
    readme.add_option("DIR", arguments.folder, "The folder to write to")->required();

    // The chosen command runs inside this macro. The macro itself handles parse errors and --help
    // and returns their exit code; other exceptions go on to the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    // By now the locals have been unwound, so a game or server that the command had started is
    // already gone when the message is printed.
    std::cerr << "tovaris-pilot: " << error.what() << '\n';
    return 1;
}
