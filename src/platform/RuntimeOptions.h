#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/DeviceProfile.h"

namespace tovaris {

// Sends every request to a server on this machine, whatever its host name.
struct LocalServer {
    int httpPort = 0;
    int httpsPort = 0;
    std::filesystem::path certificate;

    // From TOVARIS_HTTP_PORT, TOVARIS_HTTPS_PORT and TOVARIS_CA_FILE; none unless all three are set.
    static std::optional<LocalServer> fromEnvironment();
};

// ../share/tovaris, seen from the running program.
std::filesystem::path defaultInstallDir();

struct RuntimeOptions {
    DeviceKind device = DeviceKind::desktop;
    std::filesystem::path dataDir;                           // app storage; made if missing
    std::filesystem::path installDir = defaultInstallDir();  // art/, textfile/, sound/, fonts/
    std::optional<LocalServer> server;

    // No window and no sound device; time passes only through Runtime::advance.
    bool headless = true;
    std::int64_t startTime = 1'800'000'000'000;  // the calendar clock at start, in ms since 1970
    std::uint64_t seed = 1;
    bool skipDiskSync = true;                // saves do not wait for the disk; ignored unless headless
    std::optional<std::uint64_t> freeSpace;  // bytes to report instead of what the disk has left
    std::function<void(const std::string&)> console;  // takes the debug lines; none drops them
};

}  // namespace tovaris
