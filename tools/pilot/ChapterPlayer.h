#pragma once

#include <functional>
#include <string_view>

#include "GameScene.h"
#include "pilot/GameDriver.h"

namespace tovaris {

/// Plays the play scene as a player would: apart from `enter`, by pointer events alone. Each step waits for
/// what it needs, and throws std::runtime_error, naming what it waited for, if the game does not get there.
class ChapterPlayer {
public:
    /// Told each line's number (from 1) once it is typed out and the resident has come to rest.
    using LineListener = std::function<void(std::size_t lineNo)>;

    explicit ChapterPlayer(GameDriver& driver) : game(driver) {}

    /// Goes straight to a chapter from wherever the game is, as the room dialog would.
    void enter(int stageNo, int chapter);
    /// The running scene, once the curtain is open; throws if it is not the play scene.
    GameScene& scene();

    /// Plays the running chapter through without a miss. A question ends on its result's next button and
    /// the room end on the after-story offer, so the next chapter follows; the after-story ends at its
    /// result.
    void playChapter();

    // The talk.

    /// Waits until the current line can be read whole; false if the talk has ended instead.
    bool awaitLine();
    void nextLine();
    /// Waits for a talk to begin and taps through to its end.
    void readTalk(const LineListener& onLine = {});

    // The search.

    /// Waits until the room takes taps, closing the tutorial if it comes.
    void awaitSearch();
    bool hasZoom() { return roomHas("_kakudaiPop"); }
    bool hasHintView() { return roomHas("_kakudaiHintPop"); }
    void openZoom() { openView("_kakudaiHitAreaMC", "_kakudaiPop"); }
    void openHintView() { openView("_kakudaiHintHitAreaMC", "_kakudaiHintPop"); }
    /// Closes whichever of the two is open.
    void closeView();
    Rect answerArea();
    /// Puts the circle on a point.
    void pointAt(Point point);
    void confirm();
    /// Gives the right answer, through the zoom view where there is one.
    void answer();
    /// Gives a wrong answer and waits for its animation to end.
    void miss();

    // What follows.

    /// Waits until the result overlay has finished and shows its buttons.
    void awaitResult();
    void awaitPart(GameScene::Part part, const std::string& what);

private:
    bool roomHas(std::string_view childName);
    void openView(std::string_view spot, std::string_view view);
    Point wrongPoint();

    GameDriver& game;
};

}  // namespace tovaris
