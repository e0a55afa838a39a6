/*
 * Reads three tab-separated text tables and answers lookups by stage number. Each table is an
 * optional that is filled once and then kept, so even an empty table counts as loaded and is not
 * read again. Stage lookups go through stageCell, and the stage tag it yields is the key into the
 * scenario and hint tables. findSection locates a block of the scenario, from which the section
 * and text getters read. The two edge getters use only the sizes in Main.
 */
#include "Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "Main.h"
#include "common/MyUtil.h"
#include "lib/Pro.h"
#include "loomkit/core/Log.h"
#include "system/store/Value.h"
#include "system/text/TextManager.h"

namespace tovaris {
namespace {

// The backgrounds reach this far beyond each side of the stage.
constexpr int SIDE_MARGIN = 120;
// The hints follow the tag, so the hint for chapter 2 is in column 1 + 2 = 3.
constexpr std::size_t HINT_TAG_COLUMN = 1;

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::logError("Tables", fmt::format(format, std::forward<Args>(args)...));
}

// A row too short to have the column counts as no match, so callers may pass ragged rows.
bool cellIs(const std::vector<std::string>& row, std::size_t column, std::string_view text) {
    return column < row.size() && row[column] == text;
}

}  // namespace

Tables::Tables() : main(Main::getInstance()) {}

Tables::Rows Tables::parse(const std::string& fileName) const {
    // The text has to be there before getLoadText asks for it.
    main->textManager->waitFor(fileName);
    Rows rows = MyUtil::textFieldToArrayArray(main->textManager->getLoadText(fileName), "\t", 0, 0);
    if (rows.empty()) logError("parse() @ {} を読み込めません。", fileName);
    return rows;
}

// Progress is saved by slot, so a table with doubtful slots would mix up the rooms of a save.
bool Tables::isSoundStageTable(const Rows& rows) {
    std::set<int> slots;
    for (std::size_t line = 1; line < rows.size(); ++line) {
        // A row with too few columns gets slot 0, which the range test below turns down along with
        // real numbers outside 1 to 100.
        const int slot =
            rows[line].size() < STAGE_COLUMN_COUNT ? 0 : Value(rows[line][STAGE_KANRI_NO]).toInt();
        // insert reports false for a slot that an earlier row has taken, so two stages can never
        // share one.
        if (slot < 1 || slot > SAVE_SLOT_MAX || !slots.insert(slot).second) {
            logError("loadStageData() @ stageData.txt の {} 行目が不正です。", line + 1);
            return false;
        }
    }
    return true;
}

void Tables::loadStageData() {
    if (stageRows) return;
    stageRows = parse("stageData.txt");
    // Emptied but still set: the table counts as loaded, getStageNum gives 0 and every stage
    // lookup ends in the error branch.
    if (!isSoundStageTable(*stageRows)) stageRows->clear();
    // stageRows is already set here, so a stage lookup made during this call would return at the
    // guard above instead of loading again.
    main->pro->addToPlayData();
}

void Tables::loadScenarioData() {
    if (!scenarioRows) scenarioRows = parse("scenarioData.txt");
}

void Tables::loadHintData() {
    if (!hintRows) hintRows = parse("hintData.txt");
}

std::string Tables::stageCell(int stageNo, StageColumn column) {
    loadStageData();
    // Row 0 is allowed, for the header's colour. isSoundStageTable does not check the width of
    // that row, so the column is tested here.
    if (stageNo >= 0 && stageNo < std::ssize(*stageRows) && column < std::ssize((*stageRows)[stageNo])) {
        return (*stageRows)[stageNo][column];
    }
    logError("stageCell() @ ステージ {} がありません。", stageNo);
    return {};
}

int Tables::getStageNum() {
    loadStageData();
    // The header is no stage: 61 rows give 60. An empty table would give -1, which is raised to 0.
    return std::max(0, static_cast<int>(stageRows->size()) - 1);
}

int Tables::getSaveKanriNo(int stageNo) {
    // Stage 0 is the header and has no slot of its own. Valid slots start at 1, so its 0 cannot
    // clash with a stage.
    return stageNo == 0 ? 0 : Value(stageCell(stageNo, STAGE_KANRI_NO)).toInt();
}

std::string Tables::getStageTag(int stageNo) {
    return stageCell(stageNo, STAGE_TAG);
}

std::string Tables::getStageRoomOwnerName(int stageNo) {
    return stageCell(stageNo, STAGE_ROOM_OWNER_NAME);
}

std::string Tables::getStageRoomOwnerName(int stageNo, bool afterStory) {
    const std::string cell = getStageRoomOwnerName(stageNo);
    const std::size_t comma = cell.find(',');
    // In "A,B" the comma is at 1. Before the after-story, substr(0, 1) gives "A"; afterwards start
    // is 2 and the rest gives "B". A cell without a comma is returned whole in both cases, since
    // substr cuts an overlong count to what is left.
    const std::size_t start = afterStory && comma != std::string::npos ? comma + 1 : 0;
    return cell.substr(start, cell.find(',', start) - start);
}

std::string Tables::getStageColor(int stageNo) {
    return stageCell(stageNo, STAGE_COLOR);
}

std::string Tables::getStageColor2(int stageNo) {
    return stageCell(stageNo, STAGE_COLOR2);
}

int Tables::getStageLeadingActor(int stageNo) {
    return Value(stageCell(stageNo, STAGE_LEADING_ACTOR)).toInt();
}

std::string Tables::getStageAfterBGM(int stageNo) {
    return stageCell(stageNo, STAGE_AFTER_BGM);
}

// The tenants stand side by side, four columns each: the stage tag (in the header only), tag, speaker,
// speech.
std::optional<Tables::SectionStart> Tables::findSection(int stageNo, std::string_view key) {
    loadScenarioData();
    const std::string tag = getStageTag(stageNo);
    const Rows& rows = *scenarioRows;
    if (!rows.empty()) {
        const auto group = std::ranges::find(rows[0], tag);
        // With the stage tag in header column 4, the group's tags are in column 5, its speakers in
        // 6 and its speeches in 7.
        const std::size_t column = group - rows[0].begin() + 1;
        // For an unknown tag the column is meaningless; testing group first keeps it from being
        // used.
        for (std::size_t row = 0; group != rows[0].end() && row < rows.size(); ++row) {
            // A matching row without a speech cell is passed over, so callers may read column + 2
            // of the row they get.
            if (cellIs(rows[row], column, key) && column + 2 < rows[row].size()) return {{row, column}};
        }
    }
    logError("findSection() @ {} の {} がありません。", tag, key);
    return std::nullopt;
}

ScenarioSection Tables::getScenarioArr(int stageNo, std::string_view key) {
    const auto start = findSection(stageNo, key);
    if (!start) return {};
    const std::size_t column = start->column;
    ScenarioSection section;
    // Starts at the key row itself, which becomes row 0 of the section.
    for (auto row = scenarioRows->begin() + start->row; row != scenarioRows->end(); ++row) {
        // Tested before the width, so the closing row needs no speaker or speech cell.
        if (cellIs(*row, column, "end")) return section;
        // A short row before the "end" mark, like running out of rows, counts as a broken section,
        // and the part read so far is thrown away.
        if (column + 2 >= row->size()) break;
        section.push_back({(*row)[column], (*row)[column + 1], (*row)[column + 2]});
    }
    logError("getScenarioArr() @ {} の {} が途中で切れています。", getStageTag(stageNo), key);
    return {};
}

std::string Tables::getStageQuestionTxt(int stageNo, std::string_view key) {
    const auto start = findSection(stageNo, key);
    return start ? (*scenarioRows)[start->row][start->column + 2] : "";
}

std::string Tables::getStageResultTxt(int stageNo, std::string_view key) {
    // A result text sits where a question does, in the speech cell of its key row.
    return getStageQuestionTxt(stageNo, key);
}

std::string Tables::getHintData(int stageNo, int chapter) {
    loadHintData();
    const std::string tag = getStageTag(stageNo);
    const auto row = std::ranges::find_if(
        *hintRows, [&](const Row& cells) { return cellIs(cells, HINT_TAG_COLUMN, tag); });
    const bool listed = row != hintRows->end();
    // The lower bound matters: chapter 0 would give the tag itself, and -1 would wrap round to
    // column 0.
    if (listed && chapter >= 1 && HINT_TAG_COLUMN + chapter < row->size())
        return (*row)[HINT_TAG_COLUMN + chapter];
    logError("getHintData() @ {} のヒント {} がありません。", tag, chapter);
    // A stage that has a row but lacks this hint gives an empty text; a stage without a row gives
    // "no hint".
    return listed ? "" : "no hint";
}

int Tables::getStdX() const {
    // A visible width of 800 gives (640 - 800) / 2 = -80. A width of 1000 would give -180 and is
    // held at -120, where the backgrounds end.
    return std::max((main->stageWidth - main->displayWidth) / 2, -SIDE_MARGIN);
}

int Tables::getStdY() const {
    // The height is capped before halving: 1400 counts as 1270 and gives -75, the lowest value
    // possible.
    return (main->stageHeight - std::min(main->displayHeight, main->displayHeightMax)) / 2;
}

}  // namespace tovaris
