#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovaris {

class Main;

struct ScenarioRow {
    std::string tag;
    std::string speaker;
    std::string speech;
    bool operator==(const ScenarioRow&) const = default;
};

// Row 0 is the section's header, whose speech is the title or the result text; the talk starts at row 1.
using ScenarioSection = std::vector<ScenarioRow>;

// The stage, scenario and hint tables, each parsed at its first use. Stages count from 1 in display order;
// stage 0 is the header row, which holds the caretaker's colour. A lookup that finds nothing logs an error
// and gives an empty result.
class Tables {
public:
    static constexpr int STAT_MAX = 3;        // chapters 1 to 3 are the questions
    static constexpr int STAT_STAGE_END = 4;  // the room end
    static constexpr int STAT_AFTER = 5;      // the after-story
    static constexpr int STAT_BAD = 6;        // the failure result; never saved
    static constexpr int HINT_MAX = 3;
    static constexpr int FAILURE_MAX = 3;

    // The steps of a chapter. They are saved, and ordered: a later step implies the earlier ones.
    static constexpr int STEP_MIKAIHO = 0;      // locked
    static constexpr int STEP_KAIHO_TAIKI = 1;  // unlocked, its animation still due
    static constexpr int STEP_TAIKI = 2;        // open
    static constexpr int STEP_CLEAR_TAIKI = 3;  // cleared, its animation still due
    static constexpr int STEP_CLEAR = 4;

    static constexpr int SAVE_SLOT_MAX = 100;

    Tables();

    int getStageNum();
    // The slot under which the stage's progress is saved; it stays the same when stages are reordered.
    int getSaveKanriNo(int stageNo);
    std::string getStageTag(int stageNo);
    // "before,after" where the after-story reveals another tenant.
    std::string getStageRoomOwnerName(int stageNo);
    // The name to show: the second of "before,after" once the after-story may give it away.
    std::string getStageRoomOwnerName(int stageNo, bool afterStory);
    std::string getStageColor(int stageNo);
    std::string getStageColor2(int stageNo);
    int getStageLeadingActor(int stageNo);
    std::string getStageAfterBGM(int stageNo);

    ScenarioSection getScenarioArr(int stageNo, std::string_view key);
    std::string getStageQuestionTxt(int stageNo, std::string_view key);
    std::string getStageResultTxt(int stageNo, std::string_view key);

    std::string getHintData(int stageNo, int chapter);

    // The left and top edge of the visible area in stage units: 0 or less.
    int getStdX() const;
    int getStdY() const;

    void loadStageData();
    void loadScenarioData();
    void loadHintData();

private:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    enum StageColumn {
        STAGE_KANRI_NO,
        STAGE_TAG,
        STAGE_ROOM_OWNER_NAME,
        STAGE_COLOR,
        STAGE_COLOR2,
        STAGE_LEADING_ACTOR,
        STAGE_AFTER_BGM,
        STAGE_COLUMN_COUNT,
    };

    // Where a section begins: its key row, and its group's tag column.
    struct SectionStart {
        std::size_t row;
        std::size_t column;
    };

    std::optional<SectionStart> findSection(int stageNo, std::string_view key);
    Rows parse(const std::string& fileName) const;
    static bool isSoundStageTable(const Rows& rows);
    std::string stageCell(int stageNo, StageColumn column);

    Main* main;
    std::optional<Rows> stageRows;
    std::optional<Rows> scenarioRows;
    std::optional<Rows> hintRows;
};

}  // namespace tovaris
