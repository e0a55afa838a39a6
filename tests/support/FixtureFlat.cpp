/*
 * Builds a temporary install directory with tables for a single flat, draws that flat's rooms as
 * plain rectangles from the room table, and starts the real game on both. install() writes the
 * files once, before the game is constructed; launch() registers rooms and portraits and then
 * starts the app, and restart() goes through it again. The queries at the end read the room
 * through the player's current scene.
 */
#include "support/FixtureFlat.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Bitmap.h"
#include "stage/RoomTable.h"
#include "stage/STAGE_BASE.h"

namespace tovaris {
namespace {

namespace fs = std::filesystem;

constexpr Rect WHOLE_STAGE{0, 0, 640, 1120};

PlacedChild group(std::string_view name, Symbol content, Point position = {}) {
    return {.name = std::string(name),
            .art = GroupArt{std::make_shared<Symbol>(std::move(content))},
            .position = position};
}

Symbol solid(const Rect& rect) {
    return {.children = {{.art = SolidArt{rect, 0x93b0a6, 1}}}};
}

// The close button spans 290 to 350 across and 890 to 950 down, clear of the window, which ends at
// 850, so a tap on one can't hit the other.
PlacedChild zoomView(std::string_view name) {
    Symbol view = solid(WHOLE_STAGE);
    view.children.push_back(group("_touchHitAreaMC", solid(FixtureFlat::ZOOM_WINDOW)));
    view.children.push_back(group("_closeBtn", solid({-30, -30, 60, 60}), {320, 920}));
    return group(name, view);
}

PlacedChild objectClip(const ObjectClip& object) {
    Symbol clip = solid({0, 200, 20, 20});
    clip.frames = 20;
    if (object.decoration && object.decoration->loopFrame > 0) {
        clip.frames = object.decoration->loopFrame + 5;
        clip.labels.emplace(object.decoration->loopLabel, 50);
    }
    return group(object.name, clip);
}

// Children depend on the room's marks, so a child the room table doesn't call for is absent rather
// than hidden. ZoomAndHint also counts as a zoom room and gets both hit areas and both views.
Symbol pictureOf(const RoomSpec& room) {
    Symbol picture{.name = room.symbol()};
    auto& children = picture.children;
    children.push_back(group("_haikeiMC", solid(WHOLE_STAGE)));
    if (!room.secondBackground.empty()) children.push_back(group(room.secondBackground, solid(WHOLE_STAGE)));
    for (const auto& object : room.clips) children.push_back(objectClip(object));
    // This clip is left empty here; portrait() later expects a Bitmap as its first child.
    if (room.resident != ResidentMark::None)
        children.push_back(group("_residentsMC", {}, FixtureFlat::RESIDENT));
    if (room.isQuestion()) children.push_back(group("_questionHitAreaMC", solid(FixtureFlat::ANSWER)));
    const bool hint = room.zoom == ZoomMark::ZoomAndHint;
    if (room.zoom != ZoomMark::None)
        children.push_back(group("_kakudaiHitAreaMC", solid({100, 900, 60, 60})));
    if (hint) children.push_back(group("_kakudaiHintHitAreaMC", solid({480, 900, 60, 60})));
    if (room.zoom != ZoomMark::None) children.push_back(zoomView("_kakudaiPop"));
    if (hint) children.push_back(zoomView("_kakudaiHintPop"));
    return picture;
}

// Each of the ten sections is a key row, its talk lines and an end row. With {"stage_end",
// {"char_1"}} that section gets one line tagged char_1, while the others get two lines tagged "+".
// A key outside the list below is ignored, and an empty list leaves a section without lines.
std::string scenarioTable(const std::string& tag, const FixtureFlat::Talk& talk) {
    std::string table = tag + "\ttag\tname\ttext\n";
    for (const char* key :
         {"question_1", "question_2", "question_3", "question_1_result", "question_2_result",
          "question_3_result", "stage_end", "clear?_result", "after_end", "failure_result"}) {
        table += fmt::format("+\t{0}\t+\t{0}\n", key);
        for (const auto& tags : talk.contains(key) ? talk.at(key) : std::vector<std::string>{"+", "+"}) {
            table += fmt::format("+\t{}\t管理人\t家賃を##ください。\n", tags);
        }
        table += "+\tend\t+\t+\n";
    }
    return table;
}

}  // namespace

// install() reads `tag` and `installDir`, which works because both are declared before `game` and
// so are already constructed. Keep that order in the class.
FixtureFlat::FixtureFlat(std::string tenant, const Talk& talk, RuntimeOptions options)
    : tag(std::move(tenant)), game(install(talk, std::move(options)), GameDriver::Start::later) {
    launch();
}

RuntimeOptions FixtureFlat::install(const Talk& talk, RuntimeOptions options) const {
    // Everything but textfile is linked to the source installation. The tables get a real
    // directory, because writing through a link would change the source files.
    for (const auto& entry : fs::directory_iterator(options.installDir)) {
        const auto name = entry.path().filename();
        if (name != "textfile") fs::create_symlink(entry.path(), installDir.path() / name);
    }
    const auto tables = installDir.path() / "textfile";
    fs::create_directory(tables);
    // Each stream is a temporary that closes at the end of its statement, so the tables are
    // complete before the game can read them.
    std::ofstream(tables / "stageData.txt") << "no\ttag\tname\t#ffffff\t#ffffff\tleadingActor\tafterSound\n"
                                            << "1\t" << tag << "\t住人\t#ff50a7\t#ff50a7\t10\tBGM_AFTER\n";
    std::ofstream(tables / "scenarioData.txt") << scenarioTable(tag, talk);
    std::ofstream(tables / "hintData.txt")
        << "no\ttag\t1\t2\t3\n1\t" << tag << "\tひとつめ\tふたつめ\tみっつめ\n";
    options.installDir = installDir.path();
    return options;
}

void FixtureFlat::launch() {
    for (int chapter = 1; chapter <= RoomSpec::CHAPTERS; ++chapter) {
        if (const auto room = findRoom(tag, chapter)) runtime().art().addSymbol(pictureOf(*room));
    }
    int number = 0;
    for (const auto color : PORTRAITS) {
        BitmapData image(PORTRAIT_SIZE, PORTRAIT_SIZE, color);
        // The white pixel makes the top left corner differ from the rest, so a mirrored or turned
        // portrait can be told from an upright one.
        image.fillRect({0, 0, 1, 1}, 0xffffffff);
        runtime().art().addImage(fmt::format("CHAR_TATIE_BMP_{}_{}", tag, ++number), image);
    }
    game.launch();
    game.settle();
}

// The install directory and its tables stay as they are; only the art is registered anew.
void FixtureFlat::restart() {
    game.kill();
    launch();
}

void FixtureFlat::search(int chapter) {
    // Enters flat 1, the number install() gives the tenant in stageData.txt.
    enter(chapter);
    player.readTalk();
    player.awaitSearch();
}

Ref<MovieClip> FixtureFlat::inRoom(std::string_view childName) {
    return player.scene().room()->clip(childName);
}

const BitmapData& FixtureFlat::portrait() {
    return *dynamic_cast<Bitmap&>(*inRoom("_residentsMC")->children().at(0)).bitmapData;
}

int FixtureFlat::portraitNo() {
    // Reads the bottom right pixel, as the top left one is white in every portrait. Red,
    // 0xffff0000, is at index 1 and gives 2.
    const auto* found =
        std::ranges::find(PORTRAITS, portrait().pixelAt(PORTRAIT_SIZE - 1, PORTRAIT_SIZE - 1));
    return found == std::end(PORTRAITS) ? 0 : static_cast<int>(found - PORTRAITS) + 1;
}

}  // namespace tovaris
