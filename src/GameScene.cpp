#include "GameScene.h"

#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/game/CutInMC.h"
#include "mc/game/HeaderMC.h"
#include "mc/game/QuestionTitleMC.h"
#include "play/TalkWindow.h"
#include "pop/LogPop.h"
#include "pop/ResultPop.h"
#include "pop/TutorialPop.h"
#include "stage/RoomFactory.h"
#include "stage/STAGE_BASE.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

// A fade to black and back is one `FadePlan`, handed to `startFade` by whatever begins the fade: what to do
// at full black, how long black holds, what to do after the hold, and what follows once the screen is clear.
// So no `oldGamePart` has to remember which part began the fade, for three tables keyed by it to say what
// happens at black, when the hold ends and once clear; and the fade's own parts change through
// `changeGamePart` like every other. Four things begin a fade: the end of the question talk
// (`fadeIntoSearch`), the third miss (`fadeIntoFailureTalk`), a darkening line (`fadeForDarkening`), and the
// entry of chapters 2 to 4, which begins in the hold, already black (`enterChapter`).

namespace tovaris {

using enum GameScene::Part;

GameScene::GameScene()
    : SceneBase("game/GameScene"),
      headerMC(bind<mc::game::HeaderMC>("_headerMC")),
      questionTitleMC(bind<QuestionTitleMC>("_questionTitleMC")),
      cutInMC(bind<CutInMC>("_cutInMC")),
      kaiwaWindowMC(bind<TalkWindow>("_kaiwaWindowMC")),
      resultPop(bind<ResultPop>("_resultPop")),
      logPop(bind<LogPop>("_logPop")),
      fade(clip("_fadeMC")),
      offers(*this, {.save = [this] { openNextChapter(); },
                     .show =
                         [this] {
                             enterSelectedChapter();
                             main->soundMaster->stopFadeBGM();
                         }}) {
    // The footer band lies under the banner, which keeps to the foot of the screen: on a screen taller than
    // the stage it moves down as far as the talk window does.
    clip("_footerMC")->y -= main->_tables->getStdY();
}

// Entering and leaving

void GameScene::onStart() {
    selectStageNo = main->pro->getStageSelectNo();
    selectStatNo = main->pro->getStageSelectStat();
    headerMC->setStageNo(selectStageNo, selectStatNo);
    questionTitleMC->setStageNo(selectStageNo, selectStatNo);
    cutInMC->setRoomNo(selectStageNo);
    fade.hide();
    if (!placeRoom()) return main->sceneController->toScene<TitleScene>();

    offers.setChapter(selectStageNo, selectStatNo);
    logPop->initLogTxt(selectStageNo, selectStatNo);
    talk.emplace(*kaiwaWindowMC, *stageMC, *logPop);
    enterChapter();

    // The very first chapter, straight after the opening, is spared the banner.
    if (main->pro->getOpFlg() > 0) main->adManager->showFooter();
    main->pro->setOpFlg();
}

bool GameScene::placeRoom() {
    stageMC = createRoom(main->_tables->getStageTag(selectStageNo), selectStatNo);
    if (!stageMC) return false;
    clip("_gameAreaMC")->addChild(stageMC);
    const auto touchArea = clip("_touchAreaDummy");
    if (selectStatNo <= Tables::STAT_MAX) stageMC->setTouchArea(touchArea->bounds());
    touchArea->removeFromParent();
    return true;
}

void GameScene::enterChapter() {
    if (selectStatNo == 1) return changeGamePart(PART_CUT_IN_DELAY);
    if (selectStatNo == Tables::STAT_AFTER) {
        loadChapterTalk();
        return changeGamePart(PART_CUT_IN_AFTER_DELAY);
    }

    // The caretaker is in the room already.
    cutInMC->park();
    fade.showBlack();
    fadePlan.afterHold = [this] {
        loadChapterTalk();
        main->soundMaster->playFadeBGM("BGM_MAIN");
    };
    fadePlan.whenClear = [this] { beginChapterTalk(); };
    changeGamePart(PART_FADE_DELAY);
}

void GameScene::goToNextChapter() {
    openNextChapter();
    enterSelectedChapter();
}

void GameScene::openNextChapter() {
    main->pro->nextStatChangeNo();
    main->pro->_loop();  // The opened chapter would otherwise wait for the next scene's talk.
}

void GameScene::enterSelectedChapter() {
    changeGamePart(PART_END);
    main->sceneController->toScene<GameScene>();
}

void GameScene::backToSelect() {
    changeGamePart(PART_END);
    main->pro->headerBackFlg = 1;
    main->sceneController->toScene<SelectScene>();
    if (selectStatNo >= Tables::STAT_AFTER) main->soundMaster->stopFadeBGM();
}

void GameScene::onRemove() {
    main->buttonManager->removeEventListenerAll();
}

// The scene owns its clips, so the header, the title, the door, the fade, the window and their images go with
// it; only the parts that hold on to something outside it are told.
void GameScene::onDelete() {
    if (stageMC) stageMC->_remove();
    resultPop->_remove();
    offers._remove();
    logPop->_remove();
    if (tutorialPop) tutorialPop->_remove();
}

// The frame

void GameScene::play_loop() {
    // Presses are taken in every part, so that one made at the wrong moment is dropped and not kept.
    const bool windowTapped = kaiwaWindowMC->takeTap();
    headerMC->play_loop();
    logPop->play_loop();
    const HeaderPresses header{std::exchange(headerMC->sceneBackFlg, false),
                               std::exchange(headerMC->logDispFlg, false),
                               std::exchange(headerMC->hintDispFlg, false)};

    const bool playerHasControl = isTalking() || gamePart == PART_TAP;
    // Counted in every part and reset by every change, so the door and the fade, the only ones to read it,
    // count from their own start without setting it.
    ++delayCnt;
    stepPart();
    if (playerHasControl) commonTail(header, windowTapped);
}

void GameScene::stepPart() {
    switch (gamePart) {
        case PART_END: break;
        case PART_CUT_IN_DELAY: stepKnocking(); break;
        case PART_CUT_IN_AFTER_DELAY: stepAfterStoryDoor(); break;
        case PART_CUT_IN: stepDoorOpening(); break;
        case PART_QUESTION:
        case PART_FAILURE:
        case PART_STAGE_END:
        case PART_AFTER: stepTalk(); break;
        case PART_TAP: stepSearch(); break;
        case PART_FAILURE_DELAY: stepMiss(); break;
        case PART_CLOSE_CUTIN:
        case PART_FAILURE_CLOSE_CUTIN: stepDoorClosing(); break;
        case PART_AFTER_POP: stepAfterStoryOffer(); break;
        case PART_RESULT: stepResult(); break;
        case PART_FADE_IN:
        case PART_FADE_DELAY:
        case PART_FADE_OUT: stepFade(); break;
    }
}

void GameScene::commonTail(HeaderPresses header, bool windowTapped) {
    if (header.back) backToSelect();
    if (header.log) logPop->popOpen();
    if (header.hint) offers.openHint();
    offers.hintPopLoop(*resultPop);
    talk->shakeLoop();
    if (windowTapped && isTalking()) nextTalk();
    main->pro->_loop();
}

void GameScene::changeGamePart(Part next) {
    gamePart = next;
    delayCnt = 0;
}

bool GameScene::isTalking() const {
    return gamePart == PART_QUESTION || gamePart == PART_FAILURE || gamePart == PART_STAGE_END ||
           gamePart == PART_AFTER;
}

int GameScene::frames(double seconds) const {
    return static_cast<int>(main->fps * seconds);
}

// The door

void GameScene::stepKnocking() {
    const bool numberShown = delayCnt > frames(1) && cutInMC->fadeInRoomNo(1.0 / main->fps);
    if (numberShown && !std::exchange(seDoorKnockSeFlg, true)) main->soundMaster->playSE("SE_DOOR_KNOCK");
    if (delayCnt < frames(3.5)) return;
    changeGamePart(PART_CUT_IN);
    cutInMC->open();
    main->soundMaster->playFadeBGM("BGM_MAIN");
    main->soundMaster->playSE("SE_DOOR_OPEN");
}

void GameScene::stepAfterStoryDoor() {
    if (delayCnt < frames(1.5)) return;
    changeGamePart(PART_CUT_IN);
    cutInMC->open();
    main->soundMaster->playBGM(main->_tables->getStageAfterBGM(selectStageNo));
}

void GameScene::stepDoorOpening() {
    if (!cutInMC->isOpen()) return;
    cutInMC->park();
    if (selectStatNo != Tables::STAT_AFTER) loadChapterTalk();
    beginChapterTalk();
}

void GameScene::stepDoorClosing() {
    if (!cutInMC->stepClosing()) return;
    main->soundMaster->playSE("SE_DOOR_CLOSE");
    if (gamePart == PART_FAILURE_CLOSE_CUTIN) return showResult(Tables::STAT_BAD);
    main->soundMaster->stopFadeBGM();
    changeGamePart(PART_AFTER_POP);
    offers.openAfterStory();
}

// The talk

void GameScene::loadChapterTalk() {
    const bool isQuestion = selectStatNo <= Tables::STAT_MAX;
    const std::string section = isQuestion ? "question_" + std::to_string(selectStatNo)
                                : selectStatNo == Tables::STAT_STAGE_END ? "stage_end"
                                                                         : "after_end";
    talk->load(main->_tables->getScenarioArr(selectStageNo, section), !isQuestion);
}

void GameScene::beginChapterTalk() {
    changeGamePart(selectStatNo <= Tables::STAT_MAX         ? PART_QUESTION
                   : selectStatNo == Tables::STAT_STAGE_END ? PART_STAGE_END
                                                            : PART_AFTER);
    talk->begin();
}

void GameScene::stepTalk() {
    // A section without a line would leave the player before a hidden window with nothing to tap: it ends at
    // once, as if its last line had been read.
    if (!talk->hasLine()) return kaiwaEnd();
    talk->textLoop();
    if (!talk->isDelaying()) stageMC->play_loop();
}

void GameScene::nextTalk() {
    switch (talk->nextTalk()) {
        case TalkEngine::Outcome::DARKEN: fadeForDarkening(); break;
        case TalkEngine::Outcome::SECTION_END: kaiwaEnd(); break;
        case TalkEngine::Outcome::NOTHING: break;
    }
}

void GameScene::kaiwaEnd() {
    kaiwaWindowMC->park();
    if (gamePart == PART_QUESTION) {
        fadeIntoSearch();
    } else if (gamePart == PART_AFTER) {
        showResult(selectStatNo);
        main->pro->statClearProcess(selectStageNo, selectStatNo);
    } else {
        cutInMC->startClosing();
        changeGamePart(gamePart == PART_FAILURE ? PART_FAILURE_CLOSE_CUTIN : PART_CLOSE_CUTIN);
    }
}

// The search

// The talk is over by now, its last line written out and its window parked, so it has no step here.
void GameScene::stepSearch() {
    stageMC->play_loop();
    if (tutorialPop) tutorialPop->play_loop();

    using Judgment = STAGE_BASE::Judgment;
    const Judgment judgment = std::exchange(stageMC->judgmentFlg, Judgment::NONE);
    if (judgment == Judgment::WRONG) {
        ++failureNum;
        changeGamePart(PART_FAILURE_DELAY);
    } else if (judgment == Judgment::RIGHT) {
        showResult(selectStatNo);
        main->pro->statClearProcess(selectStageNo, selectStatNo);
    }
}

void GameScene::stepMiss() {
    stageMC->play_loop();
    if (!std::exchange(stageMC->failureFinishFlg, false)) return;
    questionTitleMC->failureChange(failureNum);
    if (failureNum >= Tables::FAILURE_MAX) return fadeIntoFailureTalk();
    changeGamePart(PART_TAP);
    stageMC->kaiwaEnd();
}

// Made here, not kept from an earlier opening: the dialog opens at the first search ever and never again.
void GameScene::openTutorial() {
    tutorialPop = addNew<TutorialPop>();
    addChild(clip("_bandLeftMC"));
    addChild(clip("_bandRightMC"));
    tutorialPop->popOpne();
}

// The result

void GameScene::showResult(int kind) {
    resultPop->setStartAnim(selectStageNo, kind);
    changeGamePart(PART_RESULT);
}

void GameScene::stepResult() {
    resultPop->play_loop();
    offers.hintPopLoop(*resultPop);
    if (std::exchange(resultPop->nextFlg, 0)) {
        main->adManager->closeRectan();
        goToNextChapter();
    }
    if (std::exchange(resultPop->hintFlg, 0)) offers.openHint();
}

void GameScene::stepAfterStoryOffer() {
    const bool declined = offers.afterPopLoop();
    if (!declined) return;
    showResult(selectStatNo);
    main->soundMaster->playFadeBGM("BGM_MAIN");
}

// Fades

void GameScene::startFade(FadePlan plan) {
    fadePlan = std::move(plan);
    fade.showClear();
    changeGamePart(PART_FADE_IN);
}

void GameScene::stepFade() {
    if (gamePart == PART_FADE_IN && fade.darken()) {
        changeGamePart(PART_FADE_DELAY);
        fadePlan.atBlack();
    } else if (gamePart == PART_FADE_DELAY && delayCnt > frames(fadePlan.holdSeconds)) {
        changeGamePart(PART_FADE_OUT);
        fadePlan.afterHold();
    } else if (gamePart == PART_FADE_OUT && fade.lighten()) {
        fadePlan.whenClear();
    }
}

void GameScene::fadeIntoSearch() {
    const auto atBlack = [this] {
        stageMC->kaiwaEnd();
        questionTitleMC->kaiwaEnd();
    };
    const auto whenClear = [this] {
        changeGamePart(PART_TAP);
        if (main->pro->getTutorialTiming()) openTutorial();
    };
    startFade({.atBlack = atBlack, .whenClear = whenClear});
}

void GameScene::fadeIntoFailureTalk() {
    const auto atBlack = [this] {
        stageMC->stageFailure();
        talk->load(main->_tables->getScenarioArr(selectStageNo, "failure_result"));
    };
    const auto whenClear = [this] {
        changeGamePart(PART_FAILURE);
        talk->begin();
    };
    startFade({.atBlack = atBlack, .holdSeconds = 1 / 1.5, .whenClear = whenClear});
}

void GameScene::fadeForDarkening() {
    const auto atBlack = [this] {
        stageMC->darkeningProcess();
        talk->applyWaitingPortrait();
    };
    const auto whenClear = [this, interrupted = gamePart] {
        changeGamePart(interrupted);
        talk->delayText(frames(1));
    };
    startFade({.atBlack = atBlack, .whenClear = whenClear});
}

}  // namespace tovaris
