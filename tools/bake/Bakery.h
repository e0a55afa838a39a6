#pragma once

#include <set>
#include <string>

#include "bake/Bake.h"
#include "bake/Faults.h"
#include "bake/art/ArtWriter.h"
#include "bake/svg/Sources.h"

namespace tovaris::bake {

// What all the jobs of one run share.
struct Bakery {
    explicit Bakery(const BakeOptions& given) : options(given), art(given.output / "art") {}

    Element loadTemplate(const std::string& name) {
        return sources.load(options.gameContent / "templates" / (name + ".svg"));
    }

    const BakeOptions& options;
    Faults faults;
    Sources sources;
    ArtWriter art;
    std::set<std::string, std::less<>>
        symbolNames;  // all that data-symbol may name; fixed before the jobs run
};

}  // namespace tovaris::bake
