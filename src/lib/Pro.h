#pragma once

#include <array>
#include <span>

#include "Tables.h"
#include "lib/ProRows.h"

namespace tovaris {

class Main;
class MovieClip;
class ValueMap;

// The player's progress. Rooms are named by stage number here and saved by save slot. Changes are made in
// memory and saved by _loop at the end of the frame.
class Pro {
public:
    static constexpr int ONE_PAGE_ROOM = 4;

    explicit Pro(Main* main);

    // Whether saved progress holds only what this game writes. The start applies it to the save that it
    // loads, and a restore to the backup before taking it (ProSaveCheck.cpp).
    static bool isSavedProgressSound(const ValueMap& saved);

    // Stores the defaults on the first run, then loads the flags.
    void createPlayData();
    // Builds the rooms of the stage table, merging those that are new. The first parse of the table calls it.
    void addToPlayData();
    void _loop();

    void setOpFlg();
    int getOpFlg() const { return opFlg; }

    // Before any choice these answer 1.
    int getStageSelectNo();
    int getStageSelectStat();
    int getLastStageNo();
    int getLastStatNo();
    void setStageSelectNo(int stageNo);
    // Chooses the chapter and opens it.
    void setStatSelectNo(int chapter);
    void nextStatChangeNo();

    // One of the STEP_ constants of Tables.
    int getStatStep(int stageNo, int chapter);
    // Steps only move forward, and a chapter must be open before it is cleared; other requests are ignored.
    void changeStatStep(int stageNo, int chapter, int step);
    // Marks an open chapter cleared and, after a question, unlocks the next one.
    void statClearProcess(int stageNo, int chapter);
    bool getCheckStageOpened(int stageNo);
    bool getCheckStageClear(int stageNo);
    bool getCheckStageAfter(int stageNo);
    static int checkApplicablePageNo(int stageNo) { return (stageNo - 1) / ONE_PAGE_ROOM + 1; }

    int getHintStat(int stageNo, int chapter);
    void setHintStat(int stageNo, int chapter);

    // Each button shows frame 1 for on and frame 2 for off.
    void changeSoundFlg(MovieClip& button);
    void changeSoundBgmFlg(MovieClip& button);
    void changeSoundSeFlg(MovieClip& button);
    bool getSoundFlg() const { return soundBgmFlg > 0 && soundSeFlg > 0; }

    // Whether at least so many rooms have their last question cleared.
    bool checkInterConditions(int minimum);
    // These answer true once: the review request and the tutorial once ever, the last clear once a run.
    bool checkReviewTiming();
    bool getTutorialTiming();
    bool checkLastClearTiming();

    // The number of stages, once the stage table has been read.
    int STAGE_MAX = Tables::SAVE_SLOT_MAX;
    int TEST_MODE = 0;
    // The player left a play scene by its header's back button.
    int headerBackFlg = 0;
    // The next scene change may show an interstitial.
    int interDispFlg = 0;

private:
    static constexpr int REVIEW_START_STANDARD = 1;

    // Both are indexed by chapter, from 1.
    using Steps = std::array<int, Tables::STAT_AFTER + 1>;
    using Hints = std::array<int, Tables::HINT_MAX + 1>;

    // A flag kept in the store, and the field that holds it in memory.
    struct Flag {
        const proRows::FlagRule& rule;
        int& field;
    };

    ValueMap& data();
    int stageCount();
    int slotOf(int stageNo);
    Steps& stepsOf(int stageNo);
    Hints& hintsOf(int stageNo);
    std::array<Flag, proRows::FLAG_RULES.size()> flags();
    int storedFlag(const proRows::FlagRule& flag);

    // createPlayData
    void storeFirstRunDefaults();
    void loadFlags();
    void applySoundSwitches();

    // addToPlayData
    void addNewRooms();
    bool takeNewSlot(int stageNo);
    bool takeFromStock(int stageNo);
    void storeNewRoom(int stageNo, bool earned);
    void openRoomsEarnedElsewhere(std::span<const int> unearned);
    void openFirstRoomOnce();
    bool loadRooms();
    bool loadRoom(int stageNo);
    void repairDamagedSave();
    bool hasOpenQuestion();

    // _loop
    void savePlayData();
    void storeRows(int stageNo, const Steps& steps, const Hints& hints);

    bool unlockNextQuestion();
    void newStageKaiho();
    void saveSoundSwitches();

    Main* main;
    int stageSelectNo = 0;
    int statSelectNo = 0;
    int lastStageNo = 0;
    int lastStatNo = 0;
    int opFlg = 0;
    int tutorialFlg = 0;
    int reviewFlg = 0;
    int firstIncorrectFlg = 0;
    int soundBgmFlg = 0;
    int soundSeFlg = 0;
    bool soFlushFlg = false;
    bool iniStageFlg = false;
    bool allClearPopDispFlg = false;
    // Indexed by save slot. Slot 0 is never saved: it answers for stages that the table does not hold.
    std::array<Steps, Tables::SAVE_SLOT_MAX + 1> STAGE_STAT_ARR{};
    std::array<Hints, Tables::SAVE_SLOT_MAX + 1> HINT_KAIHO_ARR{};
};

}  // namespace tovaris
