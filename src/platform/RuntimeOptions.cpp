/*
 * Works out from the process itself, by its environment and its executable, where a local server
 * and the installed files are.
 */
#include "platform/RuntimeOptions.h"

#include <cstdlib>

namespace tovaris {

std::optional<LocalServer> LocalServer::fromEnvironment() {
    const char* http = std::getenv("TOVARIS_HTTP_PORT");
    const char* https = std::getenv("TOVARIS_HTTPS_PORT");
    const char* certificate = std::getenv("TOVARIS_CA_FILE");
    if (!http || !https || !certificate) return std::nullopt;
    // Text that does not start with a number gives port 0.
    const auto port = [](const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); };
    return LocalServer{port(http), port(https), certificate};
}

std::filesystem::path defaultInstallDir() {
    // A program at /usr/bin/game gives /usr/share/tovaris. Throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tovaris";
}

}  // namespace tovaris
