/*
 * Drives the play scene through GameDriver, reading the scene's state to decide when to tap.
 * playChapter strings the steps together: the talk, then the search and its answer, or whatever
 * end the chapter has. Waits go through game.until, and the scene's current part tells which phase
 * has been reached. scene() lets the game settle before it looks the scene up.
 */
#include "pilot/ChapterPlayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Main.h"
#include "lib/Pro.h"
#include "pop/TutorialPop.h"
#include "stage/STAGE_BASE.h"
#include "system/scene/SceneController.h"

namespace tovaris {
namespace {

using enum GameScene::Part;

constexpr Point TALK_WINDOW{320, 940};

}  // namespace

// The stage and chapter are set before toScene is called, since the new GameScene is given no
// arguments.
void ChapterPlayer::enter(int stageNo, int chapter) {
    game.settle();
    game.main().pro->setStageSelectNo(stageNo);
    game.main().pro->setStatSelectNo(chapter);
    game.main().sceneController->toScene<GameScene>();
    game.settle();
    // An iPhone asks about tracking and notifications when the title is first left.
    while (const auto button = game.find("alertDeny")) game.tap(*button);
}

GameScene& ChapterPlayer::scene() {
    game.settle();
    auto* running = dynamic_cast<GameScene*>(game.main().sceneController->scene().get());
    if (!running) throw std::runtime_error("the play scene is not running; is the room baked?");
    return *running;
}

// The chapter number is read after the talk and picks the ending: up to STAT_MAX there is a
// question to answer, STAT_STAGE_END ends on the after-story offer, and other numbers end on a
// result without a question.
void ChapterPlayer::playChapter() {
    readTalk();
    const int chapter = game.main().pro->getStageSelectStat();
    if (chapter <= Tables::STAT_MAX) {
        answer();
        game.tapWhenReady("_resultPop/_nextBtn");
    } else if (chapter == Tables::STAT_STAGE_END) {
        game.tapWhenReady("_afterPop/_kininaruBtn");
    } else {
        awaitResult();
    }
}

bool ChapterPlayer::awaitLine() {
    GameScene& play = scene();
    const auto isReadable = [&] {
        return play.isTalking() && play.room()->getCharAnimOrderFlg() == 0 &&
               game.find("_kaiwaWindowMC/_nextMC");
    };
    // A fade may be a darkening within the talk, so only what follows it tells that the talk is over.
    const auto isOver = [&] {
        const auto part = play.part();
        return part == PART_TAP || part == PART_RESULT || part == PART_CLOSE_CUTIN ||
               part == PART_FAILURE_CLOSE_CUTIN;
    };
    // Waits for either outcome, so a talk that ends does not run into the timeout; if both hold,
    // the end wins.
    game.until("a line of the talk", [&] { return isReadable() || isOver(); });
    return !isOver();
}

// Call it once awaitLine has returned true. The line number is compared across the tap, so a tap
// that had no effect is reported here and not as a later timeout.
void ChapterPlayer::nextLine() {
    const std::size_t line = scene().lineNo();
    game.tap(TALK_WINDOW);
    if (scene().lineNo() == line)
        throw std::runtime_error(fmt::format("a tap did not end line {} of the talk", line));
}

void ChapterPlayer::readTalk(const LineListener& onLine) {
    while (awaitLine()) {
        if (onLine) onLine(scene().lineNo());
        nextLine();
    }
}

void ChapterPlayer::awaitSearch() {
    awaitPart(PART_TAP, "the search");
    // The tutorial can be there yet invisible, which counts as closed. It is tapped only after its
    // opening animation, and the search goes on only once it is gone.
    const auto tutorial = game.findOfType<TutorialPop>();
    if (!tutorial || !tutorial->visible) return;
    game.until("the tutorial to open", [&] { return !tutorial->isPlaying(); });
    game.tap("_dialogMC/_closeBtn");
    game.until("the tutorial to close", [&] { return !tutorial->visible; });
}

bool ChapterPlayer::roomHas(std::string_view childName) {
    return scene().room()->findChild(childName) != nullptr;
}

void ChapterPlayer::openView(std::string_view spot, std::string_view view) {
    if (game.find(view)) return;
    game.tap(spot);
    game.get(view);
}

void ChapterPlayer::closeView() {
    if (const auto button = game.find("_gameAreaMC/_closeBtn")) game.tap(*button);
}

Rect ChapterPlayer::answerArea() {
    return scene().room()->clip("_questionHitAreaMC")->globalBounds();
}

void ChapterPlayer::pointAt(Point point) {
    // A tap on the circle takes it away, and one on its button would confirm.
    if (const auto circle = game.find("decisionCircleMC")) game.tap(circle->position());
    game.tap(point);
    if (!game.find("decisionCircleMC")) {
        throw std::runtime_error(fmt::format("the circle cannot be put on ({}, {})", point.x, point.y));
    }
}

void ChapterPlayer::confirm() {
    game.tap("decisionCircleButton");
}

void ChapterPlayer::answer() {
    awaitSearch();
    if (hasZoom()) openZoom();
    pointAt(answerArea().centre());
    confirm();
    // The verdict is checked without a wait of its own: it has to be in by the time scene()
    // returns.
    if (scene().part() != PART_RESULT) throw std::runtime_error("the answer was not judged right");
}

void ChapterPlayer::miss() {
    awaitSearch();
    pointAt(wrongPoint());
    confirm();
    if (scene().part() != PART_FAILURE_DELAY) throw std::runtime_error("a wrong answer was not judged wrong");
    game.until("the miss to end", [&] { return scene().part() != PART_FAILURE_DELAY; });
}

// Tries the corners of a square and then its centre, and takes the first point outside the answer
// area and outside the two spots that would open a view instead. A spot the room lacks rules
// nothing out.
Point ChapterPlayer::wrongPoint() {
    for (const Point point : {Point{150, 400}, {490, 400}, {150, 740}, {490, 740}, {320, 570}}) {
        const auto isOn = [&](std::string_view child) {
            return roomHas(child) && scene().room()->clip(child)->hitTestPoint(point);
        };
        if (!isOn("_questionHitAreaMC") && !isOn("_kakudaiHitAreaMC") && !isOn("_kakudaiHintHitAreaMC"))
            return point;
    }
    throw std::runtime_error("there is nowhere to give a wrong answer");
}

void ChapterPlayer::awaitResult() {
    game.until("the result's buttons", [&] { return game.canTouch("_resultPop/_selectBtn"); });
}

void ChapterPlayer::awaitPart(GameScene::Part part, const std::string& what) {
    game.until(what, [&] { return scene().part() == part; });
}

}  // namespace tovaris
