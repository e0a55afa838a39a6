#include "bake/Bake.h"

#include "bake/Bakery.h"
#include "bake/Jobs.h"
#include "bake/art/SymbolBaker.h"

namespace tovaris::bake {
namespace fs = std::filesystem;
namespace {

void bakeScreens(Bakery& bakery, const fs::path& folder) {
    Jobs jobs;
    for (const auto& file : drawingsIn(folder)) {
        const auto name = file.lexically_relative(folder).replace_extension().generic_string();
        if (!file.filename().string().starts_with('_')) bakery.symbolNames.insert(name);
        jobs.push_back([&bakery, file, name] { bakeDrawing(bakery, bakery.sources.load(file), name); });
    }
    runJobs(jobs, bakery.faults);
}

}  // namespace

BakeReport bake(const BakeOptions& options) {
    if (!fs::is_directory(options.content)) throw std::runtime_error("no folder " + options.content.string());
    Bakery bakery(options.output);
    bakery.sources.share(options.content, bakery.faults);
    bakery.sources.share(options.gameContent, bakery.faults);

    bakeScreens(bakery, options.content / "ui");
    bakery.art.writeIndex();

    const auto& index = bakery.art.index();
    BakeReport report{bakery.faults.messages(), static_cast<int>(index.symbols.size()),
                      static_cast<int>(index.images.size()), bakery.art.renderedCount()};
    // After a partial run, what looks stale will be wanted again.
    if (report.faults.empty() && options.onlyTenants.empty()) bakery.art.removeStaleFiles();
    return report;
}

}  // namespace tovaris::bake
