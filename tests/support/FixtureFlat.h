#pragma once

#include <map>
#include <string>
#include <vector>

#include "pilot/ChapterPlayer.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

/// The real game in a house of one flat, whose five rooms are plain rectangles laid out by the room table.
class FixtureFlat {
public:
    /// The tag cells of each section's lines. A section that is not named has two lines without tags.
    using Talk = std::map<std::string, std::vector<std::string>>;

    static constexpr Rect ANSWER{280, 520, 80, 80};
    static constexpr Rect ZOOM_WINDOW{40, 250, 560, 600};
    static constexpr Point RESIDENT{320, 500};
    /// Portrait N is this wide and high, in the colour `PORTRAITS[N - 1]`, with a white top left pixel.
    static constexpr int PORTRAIT_SIZE = 60;
    static constexpr std::uint32_t PORTRAITS[] = {0xff000000, 0xffff0000, 0xff0000ff};

    explicit FixtureFlat(std::string tenant, const Talk& talk = {}, RuntimeOptions options = {});

    /// Ends the app without warning and starts it again on the same save.
    void restart();
    void enter(int chapter) { player.enter(1, chapter); }
    /// Enters a question chapter and reads on to its search.
    void search(int chapter);

    GameScene::Part part() { return player.scene().part(); }
    /// A child of the room, shown or not.
    Ref<MovieClip> inRoom(std::string_view childName);
    const BitmapData& portrait();
    /// The number of the portrait shown; 0 if it is none of them.
    int portraitNo();

private:
    RuntimeOptions install(const Talk& talk, RuntimeOptions options) const;
    void launch();

    std::string tag;
    TempDir installDir;

public:
    GameDriver game;
    ChapterPlayer player{game};
};

}  // namespace tovaris
