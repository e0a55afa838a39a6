/*
 * Turns a content folder into an art library and text tables. Screens are baked first, then
 * tenants, and the index is written from what both have added. Each stage queues jobs that share
 * one Bakery and waits for them before the next begins. Content faults are gathered there while
 * other work goes on, so a report can hold faults and finished pictures together.
 */
#include "bake/Bake.h"

#include <algorithm>

#include "bake/Bakery.h"
#include "bake/Jobs.h"
#include "bake/art/SymbolBaker.h"
#include "bake/tenants/DerivedPictures.h"
#include "bake/tenants/TableFiles.h"
#include "bake/tenants/TagCheck.h"
#include "bake/tenants/TextCheck.h"

namespace tovaris::bake {
namespace fs = std::filesystem;
namespace {

void bakeScreens(Bakery& bakery, const fs::path& folder) {
    Jobs jobs;
    for (const auto& file : drawingsIn(folder)) {
        // The name is the path below the folder without its extension, so shop/door.svg becomes
        // shop/door.
        const auto name = file.lexically_relative(folder).replace_extension().generic_string();
        // A drawing whose file name starts with an underscore is still baked, but its name is not
        // offered to others. The set is complete before runJobs starts, so jobs can read it
        // without a lock.
        if (!file.filename().string().starts_with('_')) bakery.symbolNames.insert(name);
        jobs.push_back([&bakery, file, name] { bakeDrawing(bakery, bakery.sources.load(file), name); });
    }
    runJobs(jobs, bakery.faults);
}

void checkWords(Bakery& bakery, const Tenant& tenant, const PlayScreen& screen) {
    std::optional<Figure> figure;
    // A Fault leaves the figure empty and is recorded, and the checks below still run.
    bakery.faults.attempt([&] { figure.emplace(bakery, tenant); });
    // Without a figure there is one fault, not one for every portrait tag.
    checkTags(
        tenant, [&](const std::string& number) { return !figure || figure->has(number); }, bakery.faults);
    checkTexts(tenant, screen, bakery.options.fonts, bakery.faults);
}

void bakeDrawnTenants(Bakery& bakery, const std::vector<Tenant>& tenants) {
    // Leaving here also spares the loading of the play screen, which only drawn tenants need.
    if (std::ranges::none_of(tenants, &Tenant::drawn)) return;
    const PlayScreen screen(bakery.sources, bakery.options.gameContent / "ui");
    Jobs jobs;
    // Step by step rather than tenant by tenant: a room's chapters share layers, and would wait for each
    // other.
    const auto forEachTenant = [&](const std::function<void(const Tenant&)>& step) {
        // Jobs run after this helper has returned, so each holds its own copy of the step. The
        // tenant may stay a reference because the vector outlives runJobs.
        for (const auto& tenant : tenants)
            if (tenant.drawn) jobs.push_back([step, &tenant] { step(tenant); });
    };
    forEachTenant([&](const Tenant& tenant) { Figure(bakery, tenant).bakePortraits(); });
    forEachTenant([&](const Tenant& tenant) { bakeShots(bakery, tenant); });
    // The chapter is captured by value, as the loop is over before the first job runs.
    for (int chapter = 1; chapter <= RoomSpec::CHAPTERS; ++chapter)
        forEachTenant(
            [&, chapter](const Tenant& tenant) { RoomDrawing(bakery, tenant, chapter).bake(screen); });
    for (int chapter = 1; chapter <= RoomSpec::QUESTION_CHAPTERS; ++chapter)
        forEachTenant([&, chapter](const Tenant& tenant) { bakeThumbnail(bakery, tenant, chapter); });
    forEachTenant([&](const Tenant& tenant) { checkWords(bakery, tenant, screen); });
    runJobs(jobs, bakery.faults);
}

void bakeTenants(Bakery& bakery, const fs::path& folder) {
    const auto tenants = readTenants(folder, bakery.options.onlyTenants, bakery.faults);
    if (tenants.empty()) return;
    writeTables(tenants, bakery.options.output / "textfile");

    Jobs jobs{[&] { bakeHousePictures(bakery, static_cast<int>(tenants.size())); }};
    // Stages count from 1 and the vector from 0, so stage 3 takes tenants[2].
    for (int stage = 1; stage <= std::ssize(tenants); ++stage)
        jobs.push_back([&, stage] { bakeLandingPictures(bakery, tenants[stage - 1], stage); });
    runJobs(jobs, bakery.faults);
    // This call is not itself a job, so a Fault from loading the play screen would end the whole
    // bake without the attempt around it.
    bakery.faults.attempt([&] { bakeDrawnTenants(bakery, tenants); });
}

}  // namespace

BakeReport bake(const BakeOptions& options) {
    if (!fs::is_directory(options.content)) throw std::runtime_error("no folder " + options.content.string());
    Bakery bakery(options);
    // Shared definitions are taken in before any drawing is baked, since the jobs load their
    // drawings from these same sources.
    bakery.sources.share(options.content, bakery.faults);
    bakery.sources.share(options.gameContent, bakery.faults);

    bakeScreens(bakery, options.content / "ui");
    bakeTenants(bakery, options.content / "tenants");
    // The new index is in place before stale files go, so a clean-up cut short leaves no index
    // that names a deleted symbol file.
    bakery.art.writeIndex();

    // Symbols and images are counted from the index, so a second run over unchanged content
    // reports the same two numbers but 0 rendered.
    const auto& index = bakery.art.index();
    BakeReport report{bakery.faults.messages(), static_cast<int>(index.symbols.size()),
                      static_cast<int>(index.images.size()), bakery.art.renderedCount()};
    // After a partial run, what looks stale will be wanted again.
    if (report.faults.empty() && options.onlyTenants.empty()) bakery.art.removeStaleFiles();
    return report;
}

}  // namespace tovaris::bake
