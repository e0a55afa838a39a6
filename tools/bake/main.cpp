/*
 * The command line of the baker: without a subcommand it bakes the content folder, and otherwise
 * it previews a drawing, exports an image or lists a tenant's needs. Options are bound to local
 * variables, which the parser fills before one branch runs. Faults gathered in a bake are printed
 * from its report, while exceptions that end a run are printed by main(); both give exit code 1.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "bake/Bake.h"
#include "bake/Faults.h"
#include "bake/Preview.h"
#include "bake/tenants/Needs.h"

namespace {

using namespace tovaris;
using namespace tovaris::bake;

// The renderer allocates a surface for every filter step. Keeping freed memory saves a third of the time.
void keepFreedMemory() {
    constexpr int LARGE = 32 << 20;
    // Blocks below 32 MiB now come from the heap instead of a mapping of their own, which would go
    // back to the system as soon as it is freed. The heap is trimmed only when more than 256 MiB
    // lie free at its top, and it grows with 64 MiB to spare.
    mallopt(M_MMAP_THRESHOLD, LARGE);
    mallopt(M_TRIM_THRESHOLD, 8 * LARGE);
    mallopt(M_TOP_PAD, 2 * LARGE);
}

int runBake(const BakeOptions& options) {
    const auto report = bake::bake(options);
    for (const auto& fault : report.faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("{} symbols, {} images; {} pictures rendered, {} faults\n", report.symbols, report.images,
               report.rendered, report.faults.size());
    // The faults do not stop the report, but the exit code lets a calling script notice them.
    return report.faults.empty() ? 0 : 1;
}

int run(int argc, char** argv) {
    BakeOptions options{TOVARIS_CONTENT, TOVARIS_OUTPUT};
    CLI::App app("Bakes drawings and words into the files that the game reads.", "tovaris-bake");
    app.add_option("--content", options.content, "The folder to bake")->capture_default_str();
    app.add_option("--output", options.output, "The folder that receives art/ and textfile/")
        ->capture_default_str();
    app.add_option("--only", options.onlyTenants, "Treat all other tenants as not yet drawn")
        ->type_name("TAG");

    // Shared by the subcommands: a drawing for preview, an image name for export, a tag for needs.
    std::string source;
    std::string png;
    PreviewOptions view;
    std::vector<double> crop;
    auto* previewing = app.add_subcommand("preview", "Render one drawing, with the shared definitions");
    previewing->add_option("svg", source)->required();
    previewing->add_option("png", png)->required();
    previewing->add_option("--zoom", view.zoom, "Pixels a unit")->check(CLI::Range(0.01, 32.0));
    // Exactly four values or none, which is why the indexing after parsing needs no more than a
    // test for empty.
    previewing->add_option("--crop", crop, "x y width height, instead of the viewBox")->expected(4);
    previewing->add_option("--chapter", view.chapter, "Only what data-chapters allows in this chapter");
    previewing->add_option("--frame", view.frame, "Only what data-show allows on this frame");

    auto* exporting = app.add_subcommand("export", "Write a baked library image as PNG");
    exporting->add_option("name", source)->required();
    exporting->add_option("png", png)->required();

    auto* listing = app.add_subcommand("needs", "List the clips, close-ups and tags that a tenant must have");
    listing->add_option("tag", source)->required();

    // The macro contains a return: on a parse error or --help, run() ends here with the parser's
    // exit code.
    CLI11_PARSE(app, argc, argv);

    if (*previewing) {
        // Copied after parsing, when --content has its final value.
        view.content = options.content;
        if (!crop.empty()) view.crop = Rect{crop[0], crop[1], crop[2], crop[3]};
        preview(source, png, view);
    } else if (*exporting) {
        exportImage(options.output / "art", source, png);
    } else if (*listing) {
        fmt::print("{}", describeNeeds(source));
    } else {
        return runBake(options);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the other work so that the settings hold for its allocations.
    keepFreedMemory();
    try {
        return run(argc, argv);
    } catch (const Fault& fault) {
        // A Fault knows its place, so it is printed as file:line: message, a form many editors can
        // follow.
        fmt::print(stderr, "{}:{}: {}\n", fault.place.file, fault.place.line, fault.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "tovaris-bake: {}\n", error.what());
    }
    return 1;
}
