#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovaris::bake {

struct BakeOptions {
    std::filesystem::path content;  // holds ui/, kit/ and tenants/, each of them optional
    std::filesystem::path output;   // receives art/ and textfile/
    // The game's own, which lend shared definitions, templates, the screens' geometry and fonts to a fixture.
    std::filesystem::path gameContent = content;
    std::filesystem::path fonts = output / "fonts";
    std::vector<std::string> onlyTenants;  // if any are named, the others count as not yet drawn
};

struct BakeReport {
    std::vector<std::string> faults;  // "file:line: reason"
    int symbols = 0;
    int images = 0;
    int rendered = 0;  // pictures that were not there from an earlier run
};

// Bakes all that is sound and reports all that is not. Throws only if the output cannot be written.
BakeReport bake(const BakeOptions& options);

}  // namespace tovaris::bake
