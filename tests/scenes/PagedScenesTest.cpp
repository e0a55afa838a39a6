/*
 * Drives the room selection and the picture book, two scenes that spread their contents over
 * sliding pages with arrows and a row of dots. The tests first write progress straight into Pro,
 * then enter a scene and tap their way through it. The order matters, because entering the
 * selection acts on that progress: it releases a waiting room, asks for a review or shows the last
 * dialog. Waits are given in frames, so many checks look at the screen in the middle of a
 * movement.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "GameScene.h"
#include "PictureBookScene.h"
#include "SelectScene.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "mc/SlidingPage.h"
#include "mc/picturebook/PictureBookCardMC.h"
#include "mc/select/DoorMC.h"
#include "mc/select/FooterMC.h"
#include "platform/display/TextField.h"
#include "pop/LastClearPop.h"
#include "pop/ReviewPop.h"
#include "pop/StagePop.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

using testing::ElementsAre;

// The waits for one page slide, for a dialog to open or close, and for a door's release. Checks
// follow right after them, so a slower animation would be caught half way.
constexpr int SLIDE_FRAMES = 12;
constexpr int POP_FRAMES = 12;
constexpr int RELEASE_FRAMES = 92;

// The fixture is itself the running game, so tests call tap(), find() and frames() directly.
class PagedScenes : public testing::Test, protected BlankGame {
protected:
    PagedScenes() { main()._tables->getStageNum(); }

    Pro& pro() { return *main().pro; }
    FooterMC& footer() { return *findOfType<FooterMC>(); }
    // False for a missing object as well as for one that is covered or deaf, so a false result
    // does not tell which.
    bool reachable(std::string_view path) { return find(path) && touchPoint(*find(path)); }

    // Takes each chapter through both waiting steps before clearing it, in order from the first.
    // Chapters that are already cleared go through the same steps again.
    void clear(int stageNo, int lastChapter) {
        for (int chapter = 1; chapter <= lastChapter; ++chapter) {
            pro().changeStatStep(stageNo, chapter, Tables::STEP_KAIHO_TAIKI);
            pro().changeStatStep(stageNo, chapter, Tables::STEP_TAIKI);
            pro().statClearProcess(stageNo, chapter);
        }
    }
    /// Clears the questions of the first flats, which leaves the next one waiting for its release.
    void clearFlats(int count) {
        for (int stageNo = 1; stageNo <= count; ++stageNo) clear(stageNo, Tables::STAT_MAX);
    }
    // The question uses up its own yes, so the scene entered next does not open the review dialog.
    // Call it after clearing rooms and before entering. A failure here ends this helper, not the
    // test.
    void skipReview() { ASSERT_TRUE(pro().checkReviewTiming()); }

    template <class Scene>
    void enter() {
        scenes().toScene<Scene>();
        settle();
        // Buttons that have just appeared take no touch for 100 ms.
        frames(4);
    }
    // Lets a scene change finish before looking, so asking also moves the game on.
    template <class Scene>
    bool isIn() {
        settle();
        return findOfType<Scene>() != nullptr;
    }
    void tapAndWait(std::string_view path, int count = POP_FRAMES) {
        tap(path);
        frames(count);
    }

    // Page numbers start at 1 and follow the order of the children. During a slide two pages are
    // listed.
    std::vector<int> shownPages() {
        std::vector<int> shown;
        const auto& pages = static_cast<Sprite&>(*get("_pagesMC")).children();
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->visible) shown.push_back(static_cast<int>(i) + 1);
        }
        return shown;
    }
    DisplayObject& page(int pageNo) { return *static_cast<Sprite&>(*get("_pagesMC")).children()[pageNo - 1]; }
    /// The dots are the footer's last children.
    Point dot(int pageNo) {
        // With 10 pages and, say, 25 children, page 1 is child 15 and page 10 is child 24.
        // Anything added to the footer after the dots would shift this.
        return footer()
            .children()[footer().numChildren() - footer().getPageMax() + pageNo - 1]
            ->localToGlobal({});
    }
    // Compares exactly, because the marker is expected on a dot and not merely near it. Gives 0
    // when it stands on none.
    int markedDot() {
        const double x = get("_selectMC")->localToGlobal({}).x;
        for (int pageNo = 1; pageNo <= footer().getPageMax(); ++pageNo) {
            if (dot(pageNo).x == x) return pageNo;
        }
        return 0;
    }
    std::string ownerName() { return static_cast<TextField&>(*get("_roomOwnerNameTxt")).text(); }
};

TEST_F(PagedScenes, SelectOpensOnTheLastChosenFloorWithoutDecodingTheOthers) {
    // Four rooms share a page, so room 40 is on page 10, the last one, which has no way further
    // right.
    pro().setStageSelectNo(40);
    enter<SelectScene>();
    // The scene is drawn once before the pictures are examined, so the doors on show have been put
    // to use.
    screenshot();
    EXPECT_THAT(shownPages(), ElementsAre(10));
    EXPECT_TRUE(reachable("_leftBtn"));
    EXPECT_FALSE(reachable("_rightBtn"));
    for (int stageNo = 2; stageNo <= 40; ++stageNo) {
        const auto door = main().bitmapDataMaster->getSelectDoorUnopenedBmp(stageNo);
        // Just rooms 37 to 40, the four on page 10, may hold decoded pixels.
        EXPECT_EQ(door->droppableBytes() > 0, stageNo > 36) << stageNo;
    }
}

TEST_F(PagedScenes, ArrowsSlideOnePageAndAreDeafMeanwhile) {
    enter<SelectScene>();
    EXPECT_FALSE(reachable("_leftBtn"));
    tap("_rightBtn");
    EXPECT_THAT(shownPages(), ElementsAre(1, 2));
    // The next page waits one stage width to the right, and both move together.
    EXPECT_NEAR(page(2).x - page(1).x, Main::stageWidth, 0.01);
    EXPECT_FALSE(reachable("_footerMC"));
    frames(SLIDE_FRAMES);
    EXPECT_THAT(shownPages(), ElementsAre(2));

    tap("_leftBtn");
    // Going back, the page comes in from the left.
    EXPECT_LT(page(1).x, 0);
    frames(SLIDE_FRAMES);
    EXPECT_THAT(shownPages(), ElementsAre(1));
    EXPECT_EQ(page(1).x, 0);
}

TEST_F(PagedScenes, DraggingAlongTheDotsJumpsOnlyOnRelease) {
    enter<SelectScene>();
    // A point equally far from two neighbouring dots, where the choice between them is least
    // certain.
    const auto midway = [&](int left) { return Point{(dot(left).x + dot(left + 1).x) / 2, dot(left).y}; };
    press(midway(3));
    frames(2);
    EXPECT_EQ(markedDot(), 3);
    EXPECT_FALSE(reachable("_rightBtn"));
    // Between dots 8 and 9 the marker must stay on 9, where the finger has just been. The press
    // between 3 and 4, coming from page 1, gave 3.
    for (const Point to : {dot(9), midway(8)}) {
        move(to);
        frames(2);
        EXPECT_EQ(markedDot(), 9);
    }
    EXPECT_THAT(shownPages(), ElementsAre(1));

    release(midway(8));
    frames(2);
    // The jump slides page 9 in directly next to page 1, without showing those between.
    EXPECT_THAT(shownPages(), ElementsAre(1, 9));
    EXPECT_GT(page(9).x, 0);
    frames(SLIDE_FRAMES);

    // The dot of the current page starts no slide, so the arrows keep working.
    tap(dot(9));
    EXPECT_THAT(shownPages(), ElementsAre(9));
    EXPECT_TRUE(reachable("_rightBtn"));

    press(dot(4));
    frames(2);
    move({dot(4).x, 600});  // Leaving the footer counts as letting go.
    frames(SLIDE_FRAMES + 2);
    EXPECT_THAT(shownPages(), ElementsAre(4));
}

TEST_F(PagedScenes, ReleaseShutsTheScreenThenOpensTheDoorAndAsksForAReviewOnce) {
    clearFlats(1);
    enter<SelectScene>();
    // The new step is already stored while the door is still drawn shut, so the progress does not
    // depend on the animation being watched to its end.
    EXPECT_EQ(pro().getStatStep(2, 1), Tables::STEP_TAIKI);
    EXPECT_TRUE(find("_door2MC/_unopenedMC"));
    EXPECT_FALSE(reachable("_door1MC"));
    EXPECT_FALSE(reachable("_footerMC"));
    EXPECT_FALSE(findOfType<ReviewPop>());

    // The review dialog waits for the release to finish, hence both waits.
    frames(RELEASE_FRAMES + POP_FRAMES);
    EXPECT_FALSE(find("_door2MC/_unopenedMC"));
    tapAndWait("_boredBtn");
    tapAndWait("_closeBtn");
    EXPECT_TRUE(reachable("_door2MC"));
    EXPECT_FALSE(reachable("_door3MC"));
    EXPECT_TRUE(reachable("_rightBtn"));

    // Starts the game anew from its save: the door must still be open and the question must not be
    // asked again.
    kill();
    launch();
    settle();
    enter<SelectScene>();
    EXPECT_TRUE(reachable("_door2MC"));
    EXPECT_FALSE(findOfType<ReviewPop>());
}

// While the key turns in the lock, the closed door hides all of it that lies within the door.
TEST_F(PagedScenes, TheReleaseEffectShinesFromBehindItsDoor) {
    clearFlats(1);
    enter<SelectScene>();
    MovieClip& effect = dynamic_cast<MovieClip&>(*get("_liberationProduction2MC"));
    until("the key in the lock", [&] { return effect.currentFrame() == 20; });
    // This one is a copy, so that the second picture cannot replace it before the two are
    // compared.
    const BitmapData shown = screenshot();
    effect.visible = false;
    const BitmapData& hidden = screenshot();
    const Rect door = get("_door2MC")->globalBounds();
    int differing = 0;
    // Two pixels are left out along each side, so the edge of the door does not count.
    for (int y = static_cast<int>(door.y) + 2; y < door.y + door.height - 2; ++y) {
        for (int x = static_cast<int>(door.x) + 2; x < door.x + door.width - 2; ++x)
            differing += shown.pixelAt(x, y) != hidden.pixelAt(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(PagedScenes, ReleaseWaitsUntilItsFloorIsShown) {
    // The next room is number 5, the first door of page 2, while the scene opens on page 1.
    clearFlats(4);
    // Room 1 also gets its after story, so its mark can be compared with that of room 2.
    clear(1, Tables::STAT_AFTER);
    skipReview();
    enter<SelectScene>();
    EXPECT_TRUE(find("_door1MC/_afterClearMarkMC") && !find("_door1MC/_noAfterClearMarkMC"));
    EXPECT_TRUE(find("_door2MC/_noAfterClearMarkMC") && !find("_door2MC/_afterClearMarkMC"));
    EXPECT_EQ(pro().getStatStep(5, 1), Tables::STEP_KAIHO_TAIKI);

    // The release begins once the page has arrived, so the two waits add up.
    tapAndWait("_rightBtn", SLIDE_FRAMES + RELEASE_FRAMES);
    EXPECT_TRUE(reachable("_door1MC"));
    EXPECT_FALSE(find("_noAfterClearMarkMC"));
}

TEST_F(PagedScenes, LastClearShowsOnceARun) {
    clearFlats(40);
    skipReview();
    enter<SelectScene>();
    ASSERT_TRUE(findOfType<LastClearPop>());
    frames(POP_FRAMES);
    tapAndWait("_closeBtn");
    // Turning a page must not bring the closed dialog back, and neither must entering the scene
    // again below.
    tapAndWait("_rightBtn");
    EXPECT_FALSE(findOfType<LastClearPop>()->visible);
    enter<SelectScene>();
    EXPECT_FALSE(findOfType<LastClearPop>());
}

TEST_F(PagedScenes, DoorTappedDuringASlideOpensWhenThePageHasArrived) {
    // Room 10 is the one waiting for release. It is on page 3, so no release gets in the way on
    // pages 1 and 2.
    clearFlats(9);
    skipReview();
    enter<SelectScene>();
    tap("_rightBtn");
    tap("_door1MC");
    // Makes sure the tap fell within the slide. The door belongs to page 2, so the dialog must
    // later name room 5.
    ASSERT_NE(page(2).x, 0);
    EXPECT_FALSE(findOfType<StagePop>());
    frames(SLIDE_FRAMES);
    EXPECT_EQ(ownerName(), main()._tables->getStageRoomOwnerName(5));
}

TEST_F(PagedScenes, RoomDialogOffersTheOpenChaptersAndStartsOne) {
    // Leaves chapter 1 cleared, chapter 2 open and chapter 3 shut.
    clear(1, 1);
    enter<SelectScene>();
    tap("_door1MC");
    EXPECT_FALSE(find("_osusumeBtn"));
    tapAndWait("_backBtn");  // Too early: the dialog is still opening.
    EXPECT_TRUE(find("_chapter1MC/_clearMarkMC"));
    EXPECT_FALSE(find("_chapter2MC/_clearMarkMC"));
    EXPECT_FALSE(reachable("_chapter3MC"));
    EXPECT_FALSE(reachable("_footerMC"));

    tapAndWait("_backBtn");
    EXPECT_FALSE(findOfType<StagePop>()->visible);
    EXPECT_TRUE(reachable("_osusumeBtn"));

    tapAndWait("_door1MC");
    tap("_chapter2MC");
    EXPECT_TRUE(isIn<GameScene>());
    EXPECT_EQ(pro().getStageSelectNo(), 1);
    EXPECT_EQ(pro().getStageSelectStat(), 2);
}

TEST_F(PagedScenes, OwnerTakesTheSecondNameAfterTheAfterStory) {
    int stageNo = 1;
    while (main()._tables->getStageTag(stageNo) != "QUIET") ++stageNo;
    pro().setStageSelectNo(stageNo);
    // One cleared chapter gives the first name; clearing them all through the after story gives
    // the second.
    for (const auto& [chapters, name] : {std::pair{1, "静かな女"}, {Tables::STAT_AFTER, "壁の中の男"}}) {
        clear(stageNo, chapters);
        // The answer may differ between the two rounds and is ignored; the call just keeps the
        // review dialog away.
        pro().checkReviewTiming();
        enter<SelectScene>();
        // The door number counts within the page: room 7, for instance, would be door 3.
        tapAndWait(fmt::format("_door{}MC", (stageNo - 1) % Pro::ONE_PAGE_ROOM + 1));
        EXPECT_EQ(ownerName(), name);
    }
}

TEST_F(PagedScenes, HeaderSwitchesTheSoundAndLeadsToTheBookAndBack) {
    enter<SelectScene>();
    // The room dialog stays open here, so the header has to answer while it is up.
    tapAndWait("_door1MC");
    tap("_soundBtn");
    EXPECT_FALSE(pro().getSoundFlg());
    tap("_zukanBtn");
    ASSERT_TRUE(isIn<PictureBookScene>());
    EXPECT_FALSE(reachable("_weirdo1MC"));
    tap("_backBtn");
    ASSERT_TRUE(isIn<SelectScene>());
    // The selection is a new scene by now, so the mark shows that the setting was kept.
    EXPECT_TRUE(find("_soundBtn/_offMC"));
}

TEST_F(PagedScenes, BookBrowsesTheSeenTenantsAndThePageFollows) {
    clearFlats(8);
    for (const int stageNo : {1, 3, 7}) clear(stageNo, Tables::STAT_AFTER);
    enter<PictureBookScene>();
    // The enlarged card goes by the same name whichever tenant it shows, so its number is read
    // instead.
    const auto enlarged = [&] {
        return static_cast<PictureBookCardMC&>(*get("_dialogMC/_weirdo1MC")).getCardNo();
    };
    EXPECT_FALSE(reachable("_weirdo2MC"));
    tapAndWait("_weirdo3MC");
    EXPECT_EQ(enlarged(), 3);

    // The next seen tenant after 3 is 7, since 4 to 6 have no after story cleared. Number 7 is on
    // page 2, so the page behind the dialog turns as well.
    tap("_dialogMC/_rightBtn");
    EXPECT_THAT(shownPages(), ElementsAre(2));
    EXPECT_EQ(markedDot(), 2);
    EXPECT_FALSE(find("_closeBtn"));
    frames(SLIDE_FRAMES);
    EXPECT_EQ(enlarged(), 7);
    EXPECT_FALSE(reachable("_dialogMC/_rightBtn"));

    tapAndWait("_closeBtn");
    // On page 2 the third card is tenant 7, so the book has to go back a page before tenant 3 can
    // be tapped.
    tapAndWait("_footerMC/_leftBtn");
    tapAndWait("_weirdo3MC");
    tapAndWait("_dialogMC/_leftBtn");
    EXPECT_EQ(enlarged(), 1);
    EXPECT_FALSE(reachable("_dialogMC/_leftBtn"));
    EXPECT_TRUE(reachable("_backBtn"));
}

}  // namespace
}  // namespace tovaris
