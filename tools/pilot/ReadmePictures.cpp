/*
 * Plays one flat with screen shots switched on, lays four of those shots out as one JPEG, then
 * builds a second JPEG from pictures that the game's bitmap store hands out. The play has to come
 * first, since shotOf picks its pictures from the files the play leaves in a temporary folder. A
 * missing shot, an unreadable picture or a failed write ends the run with an exception.
 */
#include "pilot/ReadmePictures.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "pilot/ContactSheet.h"
#include "pilot/GameDriver.h"
#include "pilot/Playthrough.h"
#include "platform/Files.h"

namespace tovaris {
namespace {

constexpr int PAGE_WIDTH = 1280;
constexpr int JPEG_QUALITY = 75;
// Each name must match the end of a shot's file name, and the order here is the order in the row.
constexpr const char* SCREENS[] = {"title", "talk", "search", "select"};
constexpr int TENANT_STAGES[] = {2, 6, 11, 15, 20, 27, 33, 38};

Ref<BitmapData> readPicture(const std::filesystem::path& file) {
    auto picture = BitmapData::decode(files::read(file).value_or(""));
    if (!picture) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return picture;
}

// The first screen shot of that name, such as "12-talk.png".
Ref<BitmapData> shotOf(const std::filesystem::path& shots, std::string_view name) {
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        const std::string file = entry.path().filename().string();
        // The dash is part of the match, so "talk" finds "12-talk.png" but not "12-smalltalk.png".
        if (file.ends_with(fmt::format("-{}.png", name))) return readPicture(entry.path());
    }
    throw std::runtime_error(fmt::format("the play showed no {} screen", name));
}

void writeJpeg(const ContactSheet& sheet, const std::filesystem::path& file) {
    if (!files::write(file, sheet.render()->encodeJpeg(JPEG_QUALITY), files::Durability::Cached))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

void drawReadmePictures(GameDriver& game, const std::filesystem::path& folder) {
    const std::filesystem::path shots = folder / "shots";
    // Shots left by an earlier run would also match in shotOf, so the folder is emptied before the
    // play.
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    Playthrough(game, shots).run(1);

    ContactSheet screens(PAGE_WIDTH, false);
    std::vector<ContactSheet::Cell> cells;
    for (const char* name : SCREENS) cells.push_back({"", shotOf(shots, name)});
    screens.addRow(std::move(cells), PAGE_WIDTH);
    writeJpeg(screens, folder / "screenshots.jpg");
    // The shots are already decoded into the sheet's cells, so their files can go. If an earlier
    // step throws, they stay on disk.
    std::filesystem::remove_all(shots);

    ContactSheet tenants(PAGE_WIDTH, false);
    // The vector was moved from above, so its content is unspecified until it is cleared for
    // reuse.
    cells.clear();
    // These pictures are asked for by stage number, so they do not depend on how far the single
    // flat played above got.
    for (const int stageNo : TENANT_STAGES)
        cells.push_back({"", game.main().bitmapDataMaster->getShareHaikeiBmp(stageNo)});
    tenants.addTwoRows(cells, PAGE_WIDTH);
    writeJpeg(tenants, folder / "tenants.jpg");
}

}  // namespace tovaris
