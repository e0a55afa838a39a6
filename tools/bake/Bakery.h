#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "bake/Faults.h"
#include "bake/art/ArtWriter.h"
#include "bake/svg/Sources.h"

namespace tovaris::bake {

// What all the jobs of one run share.
struct Bakery {
    explicit Bakery(const std::filesystem::path& output) : art(output / "art") {}

    Faults faults;
    Sources sources;
    ArtWriter art;
    std::set<std::string, std::less<>>
        symbolNames;  // all that data-symbol may name; fixed before the jobs run
};

}  // namespace tovaris::bake
