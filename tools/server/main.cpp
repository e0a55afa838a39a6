// tovaris-server: stands in for the publisher's servers while developing.

#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include "server/DevServer.h"

namespace {

using tovaris::server::DevServer;
using tovaris::server::Fault;

// A command that isn't empty makes main run that program and end with it; otherwise the server
// runs until a signal arrives.
struct Arguments {
    DevServer::Options options;
    std::vector<std::string> slow, silent, cut, wrong;
    int delay = 4000;
    std::vector<std::string> command;
};

// The options keep references into arguments, which the parse fills in later, so arguments must
// outlive app's parsing.
void declare(CLI::App& app, Arguments& arguments) {
    app.add_option("--https-port", arguments.options.httpsPort, "Default: any free port");
    app.add_option("--http-port", arguments.options.httpPort, "Default: any free port");
    // Without allow_extra_args(false) a list option would also take the words after its first
    // value. Now each use takes one path, and several paths need the option repeated: --slow /a
    // --slow /b.
    const auto paths = [&](const char* name, std::vector<std::string>& list, const char* description) {
        app.add_option(name, list, description)->type_name("PATH")->allow_extra_args(false);
    };
    paths("--slow", arguments.slow, "Answer late on the paths that begin with PATH");
    paths("--silent", arguments.silent, "Never answer there");
    paths("--cut", arguments.cut, "Break the connection there");
    paths("--wrong", arguments.wrong, "Answer with an error page there");
    app.add_option("--delay", arguments.delay, "How late --slow is, in milliseconds")->capture_default_str();
    app.add_option("command", arguments.command,
                   "After --: a program to run against the server, which ends with it");
}

void setFaults(DevServer& server, const Arguments& arguments) {
    // The lists are held by reference, and each Fault is built once for all the paths in its list.
    const std::pair<const std::vector<std::string>&, Fault> faults[] = {
        {arguments.slow, Fault::slow(std::chrono::milliseconds(arguments.delay))},
        {arguments.silent, Fault::silent()},
        {arguments.cut, Fault::cut()},
        {arguments.wrong, Fault::wrong("<title>404 Not Found</title><h1>404 Not Found</h1>", 404)},
    };
    for (const auto& [paths, fault] : faults) {
        for (const std::string& path : paths) server.setFault(path, fault);
    }
}

/// Sets, and prints for use in another shell, the variables that point the game at the server.
void announce(const tovaris::LocalServer& address) {
    const std::pair<const char*, std::string> variables[] = {
        {"TOVARIS_HTTP_PORT", std::to_string(address.httpPort)},
        {"TOVARIS_HTTPS_PORT", std::to_string(address.httpsPort)},
        {"TOVARIS_CA_FILE", address.certificate},
    };
    for (const auto& [name, value] : variables) {
        // A command started later inherits these through environ, so this has to run before spawn.
        setenv(name, value.c_str(), 1);
        fmt::print("export {}={}\n", name, value);
    }
    // Output to a pipe or file is buffered in full, so without the flush a reader might not see
    // the ports while the server runs.
    std::fflush(stdout);
}

/// Must precede the first thread, so that only sigwait ever sees these signals.
sigset_t blockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    // SIGCHLD is ignored by default; blocking it keeps it pending until sigwait takes it.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int waitForSignal(const sigset_t& signals) {
    int signal = 0;
    sigwait(&signals, &signal);
    return signal;
}

// Takes the command by value because the argument array needs writable text; the pointers in words
// lead into this copy, and a null ends the array.
pid_t spawn(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size());
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    // The child would otherwise inherit the blocked signals, even across exec, and SIGTERM passed
    // on by supervise would stay pending there.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], nullptr, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns the error number itself, so errno isn't consulted.
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    return child;
}

/// Passes ending signals on to the child, and returns its exit code.
int supervise(pid_t child, const sigset_t& signals) {
    int status = 0;
    // The child is checked before each wait. If it ends between the two, the blocked SIGCHLD is
    // still pending and the wait returns at once. SIGCHLD can also come when a child merely stops,
    // in which case waitpid gives 0 and the loop goes on.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (const int signal = waitForSignal(signals); signal != SIGCHLD) kill(child, signal);
    }
    // Follows the shell's convention for a program killed by a signal: SIGTERM, number 15, gives
    // 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Stands in for the publisher's servers, on the loopback interface only.");
    Arguments arguments;
    declare(app, arguments);
    // Returns from main here after --help or a bad argument, before any server exists.
    CLI11_PARSE(app, argc, argv);

    const sigset_t signals = blockEndingSignals();
    arguments.options.log = [](const std::string& line) { fmt::print(stderr, "[server] {}\n", line); };
    DevServer server(arguments.options);
    setFaults(server, arguments);
    announce(server.address());

    // The variables are already set by announce, and the program's exit code becomes this one's.
    if (!arguments.command.empty()) return supervise(spawn(arguments.command), signals);
    waitForSignal(signals);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tovaris-server: %s\n", error.what());
    return 1;
}
