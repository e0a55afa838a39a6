/*
 * Plays one tenant from its first question to its failure and turns the screens into pictures,
 * scripts and contact sheets. A Visit drives the game through a ChapterPlayer; each step takes
 * screenshots, saves them at full size and collects cropped copies in searches and talks. The
 * sheets are built from these lists, so they can only be made after all the playing. PNG files are
 * compressed on other threads, and the run ends by waiting for them.
 */
#include "pilot/Look.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <future>
#include <set>
#include <stdexcept>

#include "Main.h"
#include "common/LineBreak.h"
#include "pilot/ChapterPlayer.h"
#include "pilot/ContactSheet.h"
#include "platform/art/ArtLibrary.h"
#include "stage/STAGE_BASE.h"
#include "stage/TalkTag.h"

namespace tovaris {
namespace {

namespace fs = std::filesystem;
using Cell = ContactSheet::Cell;

// Rows 100 to 1019 at full width, so shifting a mark into the cropped picture changes only its y.
constexpr Rect BETWEEN_HEADER_AND_FOOTER{0, 100, 640, 920};
constexpr std::uint32_t ANSWER_COLOR = 0xff00ff40;
constexpr std::uint32_t SPOT_COLOR = 0xff00e0ff;
constexpr int FAILING_CHAPTER = 2;  // where the rooms with a failure hook have one
constexpr int MOST_PORTRAITS = 30;

/// How much a line changes the picture.
enum class Staging { PLAIN, MOVEMENT, PORTRAIT, NEW_PORTRAIT, HOOK };

// Returns the strongest effect among a row's tags. The enumerators of Staging stand in rising
// order, because std::max here and the comparison in thinOut rely on it. The set is updated along
// the way, so rows must be passed in the order they are played.
Staging stagingOf(const ScenarioRow& row, std::set<std::string>& portraitsSeen) {
    using enum TalkTag::Kind;
    Staging most = Staging::PLAIN;
    for (const auto& tag : parseTalkTags(row.tag)) {
        switch (tag.kind) {
            case Darkening:
            case MosaicChange:
            case FadeChange:
            case ObjectStop:
            case SpecialAction: return Staging::HOOK;
            case Portrait:
                most = portraitsSeen.insert(tag.value).second ? Staging::NEW_PORTRAIT : Staging::PORTRAIT;
                break;
            case Name:
            case Delay:
            case WriteSpeed: break;
            default: most = std::max(most, Staging::MOVEMENT);
        }
    }
    return most;
}

struct Moment {
    std::size_t lineNo;
    Staging staging;
    Cell cell;
};

/// Keeps the most staged moments, and among equals those that lie furthest apart.
void thinOut(std::vector<Moment>& moments, std::size_t wanted) {
    while (moments.size() > wanted) {
        const auto worth = [&](const Moment& moment) {
            const bool isLast = &moment == &moments.back();
            // Stepping back with &moment - 1 works because the vector is contiguous and
            // min_element passes its elements by reference; a projection taking copies would break
            // both this and the address comparisons.
            const std::size_t before = &moment == &moments.front() ? 0 : (&moment - 1)->lineNo;
            // The last moment counts as at least PORTRAIT, so a plain closing line outlives plain
            // and merely moving ones.
            return std::pair{isLast ? std::max(moment.staging, Staging::PORTRAIT) : moment.staging,
                             moment.lineNo - before};
        };
        moments.erase(std::ranges::min_element(moments, {}, worth));
    }
}

void writeFile(const fs::path& file, const std::string& bytes) {
    if (!(std::ofstream(file, std::ios::binary) << bytes))
        throw std::runtime_error("cannot write " + file.string());
}

int stageNumberOf(Tables& tables, const std::string& tag) {
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        if (tables.getStageTag(stageNo) == tag) return stageNo;
    }
    throw std::runtime_error("no tenant has the tag " + tag);
}

class Visit {
public:
    Visit(GameDriver& driver, std::string tenant, fs::path output)
        : game(driver), player(driver), tag(std::move(tenant)), folder(std::move(output)) {
        // Waits out any scene change left by the caller before the visit starts entering chapters.
        game.settle();
        stageNo = stageNumberOf(*game.main()._tables, tag);
    }

    void run() {
        prepareFolder();
        for (int chapter = 1; chapter <= Tables::STAT_MAX; ++chapter) playQuestion(chapter);
        playEndings();
        playFailure();
        writeFile(folder / "answers.json", fmt::format("{{{}}}\n", fmt::join(answers, ", ")));
        save("sheet.png", sheet());
        save("cast.png", castSheet());
        // Waits for the last files; get also rethrows a failed write, which would otherwise go
        // unnoticed.
        for (auto& file : pendingFiles) file.get();
    }

private:
    /// Line numbers shift as a talk is edited, so the moments of an earlier look would mislead.
    void prepareFolder() {
        // This also creates the output folder itself, which the later writes need.
        fs::create_directories(folder / "moments");
        for (const auto& entry : fs::directory_iterator(folder / "moments")) {
            if (entry.path().extension() == ".png") fs::remove(entry);
        }
    }

    void playQuestion(int chapter) {
        const auto name = fmt::format("q{}", chapter);
        const auto section = fmt::format("question_{}", chapter);
        player.enter(stageNo, chapter);
        watchTalk(name, section, 3);
        writeScript(name, section);

        player.awaitSearch();
        const Rect answer = player.answerArea();
        // Written in whole units of the full screen, not of the cropped picture: chapter 1 could
        // give "1": [12, 340, 80, 60].
        answers.push_back(fmt::format("\"{}\": [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", chapter, answer.x, answer.y,
                                      answer.width, answer.height));
        if (player.hasZoom()) {
            // In a room with a zoom, the plain picture marks the spot that opens it, and the
            // answer is outlined on the zoom picture instead. The hint view is photographed in
            // between and closed again before the zoom opens.
            addSearch(name, game.get("_kakudaiHitAreaMC")->globalBounds(), SPOT_COLOR);
            if (player.hasHintView()) {
                player.openHintView();
                addSearch(name + "-hint");
                player.closeView();
            }
            player.openZoom();
        }
        // Must come before the answer is given, which ends the search.
        addSearch(player.hasZoom() ? name + "-zoom" : name, answer, ANSWER_COLOR);
        player.answer();
        watchResult(name);
    }

    void playEndings() {
        player.enter(stageNo, Tables::STAT_STAGE_END);
        watchTalk("end", "stage_end", 2);
        game.tapWhenReady("_afterPop/_kyominaiBtn");
        watchResult("end");

        player.enter(stageNo, Tables::STAT_AFTER);
        watchTalk("after", "after_end", 4);
        watchResult("after");
    }

    void playFailure() {
        player.enter(stageNo, FAILING_CHAPTER);
        player.readTalk();
        // Using up the permitted misses brings on the failure talk, which is then watched like any
        // other.
        for (int miss = 0; miss < Tables::FAILURE_MAX; ++miss) player.miss();
        watchTalk("failure", "failure_result", 1);
    }

    void watchTalk(const std::string& name, const std::string& section, std::size_t forTheSheet) {
        const auto rows = game.main()._tables->getScenarioArr(stageNo, section);
        std::vector<Moment> moments;
        // Portrait "1" counts as already seen, so its first appearance ranks as PORTRAIT and not
        // as NEW_PORTRAIT.
        std::set<std::string> portraitsSeen{"1"};
        player.readTalk([&](std::size_t lineNo) {
            const Staging staging = stagingOf(rows[lineNo], portraitsSeen);
            if (staging == Staging::PLAIN && lineNo != 1 && lineNo + 1 != rows.size()) return;
            const auto caption = fmt::format("{}-{:02}", name, lineNo);
            const auto picture = shoot("moments/" + caption);
            moments.push_back({lineNo, staging, {caption, cropped(*picture, BETWEEN_HEADER_AND_FOOTER)}});
        });
        // Only the sheet is thinned; the full-size pictures of all these moments have already been
        // passed to save.
        thinOut(moments, forTheSheet);
        for (auto& moment : moments) talks.push_back(std::move(moment.cell));
    }

    void watchResult(const std::string& name) {
        player.awaitResult();
        game.frames(game.main().fps);
        shoot("moments/" + name + "-result");
    }

    void writeScript(const std::string& name, const std::string& section) {
        const auto rows = game.main()._tables->getScenarioArr(stageNo, section);
        // An empty section must stop here, because both subspan(1) and front() below need a first
        // row.
        if (rows.empty()) throw std::runtime_error(tag + " has no " + section);
        std::string text;
        for (const auto& row : std::span(rows).subspan(1)) {
            // A forced break stays a break, indented, so that a reader sees the line as the player does.
            std::string speech = withLineBreak(row.speech);
            if (const auto at = speech.find('\n'); at != std::string::npos) speech.insert(at + 1, "　");
            const bool narration = row.speaker == "+" || row.speaker == "none";
            text += narration ? speech + "\n" : fmt::format("{}：{}\n", row.speaker, speech);
        }
        writeFile(folder / (name + ".txt"), fmt::format("{}\n問：{}\n", text, rows.front().speech));
    }

    void addSearch(const std::string& name, Rect marked = {}, std::uint32_t color = 0) {
        // The outline is drawn on the cropped picture, so the saved screenshot stays unmarked.
        // Without a rectangle, nothing is drawn.
        const auto picture = cropped(*shoot(name), BETWEEN_HEADER_AND_FOOTER);
        marked.y -= BETWEEN_HEADER_AND_FOOTER.y;
        if (!marked.empty()) outline(*picture, marked, color);
        searches.push_back({name, picture});
    }

    Ref<BitmapData> image(std::string_view prefix, std::string_view suffix = "") const {
        return runtime().art().image(fmt::format("{}{}{}", prefix, tag, suffix));
    }

    std::vector<Cell> portraitsAndCard() const {
        std::vector<Cell> cells;
        for (int number = 1; number <= MOST_PORTRAITS; ++number) {
            const auto suffix = fmt::format("_{}", number);
            // A missing number is passed over and does not end the search, so gaps in the
            // numbering do no harm.
            if (auto portrait = image("CHAR_TATIE_BMP_", suffix))
                cells.push_back({"char" + suffix, portrait});
        }
        cells.push_back({"door", image("SELECT_DOOR_RELEASED_")});
        cells.push_back({"card", image("RESULT_COMMENTARY_BMP_")});
        return cells;
    }

    Ref<BitmapData> sheet() const {
        ContactSheet page;
        page.addRow(searches, 570);
        page.addRow(portraitsAndCard(), 370);
        page.addRow({{"locked", image("SELECT_DOOR_UNOPENED_")},
                     {"owner", image("SELECT_ROOM_OWNER_BMP_", "_NORMAL")},
                     {"owner, after", image("SELECT_ROOM_OWNER_BMP_", "_AFTER")},
                     {"share", image("SHARE_HAIKEI_BMP_")},
                     {"answer 1", image("RESULT_SAMUNE_BMP_", "_1")},
                     {"answer 2", image("RESULT_SAMUNE_BMP_", "_2")},
                     {"answer 3", image("RESULT_SAMUNE_BMP_", "_3")}},
                    240);
        page.addTwoRows(talks, 345);
        return page.render();
    }

    Ref<BitmapData> castSheet() const {
        ContactSheet page;
        page.addTwoRows(portraitsAndCard(), 700);
        return page.render();
    }

    Ref<BitmapData> shoot(const std::string& name) {
        const BitmapData& screen = game.screenshot();
        // The screenshot is only lent by the driver; cropping it to its full size gives a picture
        // that can be kept while the game plays on.
        auto picture = cropped(screen, screen.rect());
        save(name + ".png", picture);
        return picture;
    }

    /// Compressing takes far longer than playing, so it goes on alongside, each file with a copy of its own.
    void save(const std::string& name, const Ref<BitmapData>& picture) {
        constexpr std::size_t AT_ONCE = 4;
        // At most four files are in progress, which also bounds the bitmaps copied for them. A
        // fifth waits for the oldest, even if a later one is finished, and a failed write surfaces
        // here.
        if (pendingFiles.size() == AT_ONCE) {
            pendingFiles.front().get();
            pendingFiles.pop_front();
        }
        // The future must be kept: the destructor of one from std::async blocks until its task is
        // done, so dropping it would make every save wait.
        pendingFiles.push_back(std::async(std::launch::async, [file = folder / name, copy = *picture] {
            writeFile(file, copy.encodePng());
        }));
    }

    GameDriver& game;
    ChapterPlayer player;
    std::string tag;
    fs::path folder;
    int stageNo = 0;
    std::vector<std::string> answers;
    std::vector<Cell> searches;
    std::vector<Cell> talks;
    // If the visit is cut short by an exception, destroying these futures still waits for the
    // writes under way.
    std::deque<std::future<void>> pendingFiles;
};

}  // namespace

void look(GameDriver& game, const std::string& tag, const fs::path& folder) {
    Visit(game, tag, folder).run();
}

}  // namespace tovaris
