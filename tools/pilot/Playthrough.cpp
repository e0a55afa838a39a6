/*
 * Plays the game from an empty save as a player would: title, opening, each room's chapters, the
 * picture book, then a restart that must find the progress again. Every step goes through the
 * driver's waits and taps, so a screen that does not come ends the run with an error. `where`
 * names the stretch being played, for that error. `seen` holds the names of the screens met so
 * far; it limits each to one picture and also tells whether the last-clear notice came.
 */
#include "pilot/Playthrough.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Main.h"
#include "OpScene.h"
#include "SelectScene.h"
#include "lib/Pro.h"
#include "mc/select/FooterMC.h"
#include "system/Ad/AdManager.h"

namespace tovaris {
namespace {

constexpr int DIALOG_FRAMES = 30;  // in which any dialog has opened or closed

// Both numbers count from 1: with n rooms to a page, stage n gives slot n and stage n + 1 gives
// slot 1 of the next page.
int slotOnFloor(int stageNo) {
    return (stageNo - 1) % Pro::ONE_PAGE_ROOM + 1;
}

}  // namespace

Playthrough::Playthrough(GameDriver& driver, std::filesystem::path shotsFolder)
    : game(driver), player(driver), shots(std::move(shotsFolder)) {
    // Interruptions are dealt with inside the driver's waits, so the steps below need not expect
    // them at every turn.
    game.whileWaiting = [this] { game.attendToInterruption(); };
}

Playthrough::~Playthrough() {
    // The handler holds `this`, and the driver is only borrowed, so it must not keep the handler
    // after this object is gone.
    game.whileWaiting = nullptr;
}

void Playthrough::run(int rooms) try {
    passTitleAndOpening();
    const int all = game.main()._tables->getStageNum();
    // Zero asks for every room, and so does a number beyond the last.
    if (rooms == 0 || rooms > all) rooms = all;
    for (int stageNo = 1; stageNo <= rooms; ++stageNo) {
        // The opening leads straight into the first room; only later ones are entered by their
        // door.
        if (stageNo > 1) enterFromSelect(stageNo);
        playFlat(stageNo);
    }
    // The notice is noted by awaitSelect, by way of visit and shoot, even when no pictures are
    // kept.
    if (rooms == all && !seen.contains("last-clear")) throw std::runtime_error("no last-clear notice came");
    readPictureBook(rooms);
    checkProgressAfterRestart(rooms);
} catch (const std::runtime_error& error) {
    // The picture comes before the rethrow, while the game still shows where it stopped.
    shoot("stuck");
    throw std::runtime_error(fmt::format("stuck in {}: {}", where, error.what()));
}

// Must start at the room select, where run also ends. Here zero plays nothing, and errors pass on
// without the stretch's name.
void Playthrough::replay(int rooms) {
    for (int stageNo = 1; stageNo <= rooms; ++stageNo) {
        enterFromSelect(stageNo);
        playFlat(stageNo);
    }
}

void Playthrough::passTitleAndOpening() {
    game.settle();
    game.until("the title to be free", [&] { return !game.attendToInterruption(); });
    if (game.main().pro->getOpFlg() > 0) throw std::runtime_error("the save is not empty");
    game.frames(2 * DIALOG_FRAMES);
    shoot("title");
    visit("invitation", "_osiraseBtn", "_dialogMC/_closeBtn");
    game.tapWhenReady("_startBtn");
    where = "the opening";
    game.settle();
    for (int taps = 0; game.sceneAs<OpScene>(); ++taps) {
        if (taps == 200) throw std::runtime_error("it does not end");
        game.until("the screen to be free", [&] { return !game.attendToInterruption(); });
        game.frames(4 * DIALOG_FRAMES);
        // The opening may have ended during the frames just waited, so the scene is asked for
        // again.
        if (game.sceneAs<OpScene>()) shoot(fmt::format("opening-{:02}", taps + 1));
        game.tryTap("_kaiwaHitAreaMC");
    }
}

void Playthrough::playFlat(int stageNo) {
    const std::string tag = game.main()._tables->getStageTag(stageNo);
    for (int chapter = 1; chapter <= Tables::STAT_AFTER; ++chapter) {
        where = fmt::format("{} chapter {}", tag, chapter);
        // The tour fails the question on purpose and ends on the retry button, so the same chapter
        // then starts over for the lines below.
        if (chapters == 0) tourFirstQuestion();
        player.readTalk();
        // The buttons only ask to go on; this makes sure that the game's own count went to the
        // expected chapter.
        if (game.main().pro->getStageSelectNo() != stageNo ||
            game.main().pro->getStageSelectStat() != chapter) {
            throw std::runtime_error("another chapter is running");
        }
        if (chapter <= Tables::STAT_MAX) {
            player.answer();
            player.awaitResult();
            if (chapters == 0) tourResult();
            game.tapWhenReady("_resultPop/_nextBtn");
        } else if (chapter == Tables::STAT_STAGE_END) {
            watchVideo("_afterPop/_kininaruBtn", "after-story-offer");
            // Without this wait, the next turn of the loop could still find the old scene.
            game.until("the after-story", [&] { return !game.sceneAs<GameScene>(); });
        } else {
            player.awaitResult();
            shoot("result-after-story");
            game.tapWhenReady("_resultPop/_selectBtn");
        }
        // Counted across rooms and never reset, so the tours happen only once per object.
        ++chapters;
    }
    awaitSelect();
}

void Playthrough::tourFirstQuestion() {
    player.scene();
    game.frames(2 * DIALOG_FRAMES + 10);
    shoot("door");
    player.readTalk([&](std::size_t lineNo) {
        if (lineNo == 5) shoot("talk");
    });
    player.awaitPart(GameScene::Part::PART_TAP, "the search");
    game.frames(2 * DIALOG_FRAMES);
    shoot("tutorial");
    player.awaitSearch();
    player.pointAt({320, 600});
    shoot("search");
    visit("log", "_logBtn", "_logPop/_closeBtn");
    // Enough misses to fail the question, as only that result leads to the hint and the retry.
    for (int miss = 0; miss < Tables::FAILURE_MAX; ++miss) player.miss();
    player.readTalk();
    player.awaitResult();
    shoot("result-failure");

    game.tapWhenReady("_resultPop/_hintBtn");
    watchVideo("_hintPop/_hintBtn", "hint-offer");
    game.until("the hint", [&] { return game.canTouch("_hintPop/_close2Btn"); });
    game.frames(DIALOG_FRAMES);
    shoot("hint");
    game.tapWhenReady("_hintPop/_close2Btn");
    game.tapWhenReady("_resultPop/_retrayBtn");
}

void Playthrough::tourResult() {
    shoot("result");
    visit("share", "_resultPop/_shareBtn", "_resultPop/_dialogMC/_closeBtn");
}

// The video that the button asks for is watched by whatever waits next.
void Playthrough::watchVideo(std::string_view button, const std::string& shot) {
    game.until(std::string(button), [&] { return game.canTouch(button); });
    game.frames(DIALOG_FRAMES);
    shoot(shot);
    if (runtime().device().kind != DeviceKind::desktop) {
        game.until("a video to be in stock", [&] { return game.main().adManager->isReadyRewardedAd(); });
    }
    game.tapWhenReady(button);
}

// Until the doors that were earned have opened, and the notices that follow are dealt with.
void Playthrough::awaitSelect() {
    where = "the room select";
    game.until("the room select", [&] { return game.sceneAs<SelectScene>() != nullptr; });
    // The extra wait only serves the first picture, as later calls take none.
    if (!seen.contains("release")) game.frames(DIALOG_FRAMES);
    shoot("release");
    const auto footer = game.findOfType<FooterMC>();
    // The footer takes no touches until the doors are done, which makes it the sign to go on.
    game.until("the doors to open", [&] { return footer->mouseEnabled; });
    game.frames(DIALOG_FRAMES);
    if (game.canTouch("_dialogMC/_closeBtn")) visit("last-clear", "", "_dialogMC/_closeBtn");
    if (game.canTouch("_interestingBtn")) {
        visit("review-question", "", "_interestingBtn");
        visit("review-request", "", "_turnDownBtn");
        visit("review-thanks", "", "_dialogMC/_closeBtn");
    }
    shoot("select");
}

void Playthrough::turnToFloor(int page) {
    const auto footer = game.findOfType<FooterMC>();
    for (int turns = 0; footer->getPageNo() != page; ++turns) {
        // Turning one page per tap, from page 1 to page 3 takes two taps; more taps than there are
        // pages means that they have no effect.
        if (turns > footer->getPageMax()) throw std::runtime_error("the pages do not turn");
        game.tapWhenReady(footer->getPageNo() < page ? "_footerMC/_rightBtn" : "_footerMC/_leftBtn");
        // The picture book turns pages with the same footer but has no doors or notices to wait
        // for.
        if (game.sceneAs<SelectScene>()) awaitSelect();
    }
}

void Playthrough::enterFromSelect(int stageNo) {
    turnToFloor(Pro::checkApplicablePageNo(stageNo));
    game.tapWhenReady(fmt::format("_door{}MC", slotOnFloor(stageNo)));
    game.frames(2 * DIALOG_FRAMES);
    shoot("room-dialog");
    game.tapWhenReady("_chapter1MC/_hitAreaMC");
}

void Playthrough::readPictureBook(int rooms) {
    where = "the picture book";
    game.tapWhenReady("_zukanBtn");
    game.settle();
    for (int stageNo = 1; stageNo <= rooms; ++stageNo) {
        turnToFloor(Pro::checkApplicablePageNo(stageNo));
        game.frames(DIALOG_FRAMES);
        shoot("picture-book");
        // Only the card of a tenant whose after-story was seen can be touched.
        visit("picture-book-card", fmt::format("_weirdo{}MC", slotOnFloor(stageNo)), "_dialogMC/_closeBtn");
    }
}

void Playthrough::checkProgressAfterRestart(int rooms) {
    where = "the restart";
    game.restart();
    game.settle();
    game.tapWhenReady("_startBtn");
    awaitSelect();
    // A room counts as kept only if its after-story, the last chapter that playFlat plays, is
    // still marked.
    for (int stageNo = 1; stageNo <= rooms; ++stageNo) {
        if (!game.main().pro->getCheckStageAfter(stageNo)) {
            throw std::runtime_error(fmt::format("the progress of stage {} was lost", stageNo));
        }
    }
}

// An empty `opener` means that the dialog is already open. The frames on either side of the
// closing tap let it finish moving, for the picture and for the next tap.
void Playthrough::visit(const std::string& name, std::string_view opener, std::string_view closer) {
    if (!opener.empty()) game.tapWhenReady(opener);
    game.frames(DIALOG_FRAMES);
    shoot(name);
    game.tapWhenReady(closer);
    game.frames(DIALOG_FRAMES);
}

void Playthrough::shoot(const std::string& name) {
    // The name is noted before the folder is checked, so `seen` is complete without pictures too.
    // Its size after the insertion numbers the file: the first name gives 01, the second 02, and a
    // repeated one nothing.
    if (seen.insert(name).second && !shots.empty()) {
        game.saveScreenshot(shots / fmt::format("{:02}-{}.png", seen.size(), name));
    }
}

}  // namespace tovaris
