#pragma once

#include <functional>
#include <optional>

#include "play/ScreenFade.h"
#include "play/TalkEngine.h"
#include "play/VideoOffers.h"
#include "system/scene/SceneBase.h"

namespace tovaris {

namespace mc::game {
class HeaderMC;
}
class CutInMC;
class QuestionTitleMC;
class TutorialPop;

/// Plays one chapter of one room, the one chosen in `Pro`: entry, talk, search, and the way to the result.
/// Every chapter and every retry is a new scene.
class GameScene : public SceneBase {
public:
    /// Nothing stores these, so they need no fixed numbers. The entry fade of chapters 2 to 4 has no part of
    /// its own: it is a fade that begins in the hold.
    enum class Part {
        PART_END,
        PART_CUT_IN_DELAY,        // chapter 1: before the shut door
        PART_CUT_IN_AFTER_DELAY,  // the after-story: the same, without number or knock
        PART_CUT_IN,              // the door opens
        PART_QUESTION,
        PART_TAP,
        PART_RESULT,
        PART_CLOSE_CUTIN,
        PART_FAILURE_DELAY,  // the miss animation
        PART_FAILURE,        // the talk after the last miss
        PART_FAILURE_CLOSE_CUTIN,
        PART_STAGE_END,
        PART_AFTER_POP,
        PART_AFTER,
        PART_FADE_IN,
        PART_FADE_DELAY,
        PART_FADE_OUT,
    };

    GameScene();

    void play_loop() override;

    Part part() const { return gamePart; }
    bool isTalking() const;
    /// The line of the talk that is being shown, from 1.
    std::size_t lineNo() const { return talk ? talk->lineNo() : 0; }
    /// None before the start, and if the chapter has no room.
    const Ref<STAGE_BASE>& room() const { return stageMC; }

private:
    /// What happens in the course of one fade to black and back, given by whatever begins it.
    struct FadePlan {
        std::function<void()> atBlack = [] {};
        double holdSeconds = 1.5;
        std::function<void()> afterHold = [] {};
        std::function<void()> whenClear;
    };

    struct HeaderPresses {
        bool back;
        bool log;
        bool hint;
    };

    void onStart() override;
    void onRemove() override;
    void onDelete() override;
    bool placeRoom();
    void enterChapter();
    void changeGamePart(Part next);
    int frames(double seconds) const;

    void stepPart();
    void stepKnocking();
    void stepAfterStoryDoor();
    void stepDoorOpening();
    void stepTalk();
    void stepSearch();
    void stepMiss();
    void stepDoorClosing();
    void stepAfterStoryOffer();
    void stepResult();
    void stepFade();
    void commonTail(HeaderPresses header, bool windowTapped);

    void loadChapterTalk();
    void beginChapterTalk();
    void nextTalk();
    void kaiwaEnd();

    void startFade(FadePlan plan);
    void fadeIntoSearch();
    void fadeIntoFailureTalk();
    void fadeForDarkening();

    void openTutorial();
    void showResult(int kind);
    void goToNextChapter();
    /// Moves the selection on to the next chapter, opening it, and saves.
    void openNextChapter();
    /// A fresh play scene for the chapter selected.
    void enterSelectedChapter();
    void backToSelect();

    Ref<mc::game::HeaderMC> headerMC;
    Ref<QuestionTitleMC> questionTitleMC;
    Ref<CutInMC> cutInMC;
    Ref<TalkWindow> kaiwaWindowMC;
    Ref<ResultPop> resultPop;
    Ref<LogPop> logPop;
    Ref<TutorialPop> tutorialPop;
    Ref<STAGE_BASE> stageMC;
    ScreenFade fade;
    VideoOffers offers;
    std::optional<TalkEngine> talk;

    Part gamePart = Part::PART_END;
    FadePlan fadePlan;
    int delayCnt = 0;  // frames spent in the present part
    int selectStageNo = 1;
    int selectStatNo = 1;
    int failureNum = 0;
    bool seDoorKnockSeFlg = false;
};

}  // namespace tovaris
