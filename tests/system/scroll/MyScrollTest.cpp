/*
 * Scrolls a tall sprite behind a mask by finger, by its track and by OrderDepth, and checks where
 * the content and the mark come to rest. Input goes through the game's pointer calls, while the
 * glide and the spring-back advance by direct calls of play_loop, one per frame. Depth runs from 1
 * at the start of the content to 0 at its end.
 */
#include "system/scroll/MyScroll.h"

#include "platform/display/Shape.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

/// A view from y 100 to 700 with content 2000 high, so the content's y runs from -1300 to 100; a track beside
/// it.
struct ScrollTest : testing::Test {
    ScrollTest() {
        content->y = 100;
        content->setMask(game.scene().addNew<Shape>(Rect{0, 100, 400, 600}, 0));
        scroll = std::make_unique<MyScroll>(content);
        scroll->toUseDepthMeter(mark, track);
        scroll->_start();
    }
    // Moves through every y, the first included, and releases at the last. A single value is
    // therefore a press and release on the spot.
    void dragThrough(std::initializer_list<double> ys) {
        game.press({50, *ys.begin()});
        for (double y : ys) game.move({50, y});
        game.release({50, *std::rbegin(ys)});
    }
    // Counts the steps that moved the content until one leaves it exactly where it was. It does
    // not return if the content never rests.
    int framesUntilStill() {
        for (int frames = 0;; ++frames) {
            const double before = content->y;
            scroll->play_loop();
            if (content->y == before) return frames;
        }
    }

    BlankGame game;
    Ref<Sprite> content = game.scene().addNew<Sprite>();
    Ref<Shape> page = content->addNew<Shape>(Rect{0, 0, 400, 2000}, 0xffffff);
    Ref<MovieClip> track = game.addBox({530, 400}, 220);
    Ref<MovieClip> mark = game.addBox({530, 0}, 20);
    // Declared last and so destroyed first, while the clips it was given still exist.
    std::unique_ptr<MyScroll> scroll;
};

TEST_F(ScrollTest, ADragBeginsAtElevenUnitsAndThenFollowsTheFinger) {
    game.press({50, 400});
    game.move({50, 390});
    EXPECT_EQ(content->y, 100);
    // Ten units were not enough; the eleventh starts the drag and is applied in full, 100 - 11 =
    // 89. Going back to 391 then gives 91, although that is less than eleven from the press.
    game.move({50, 389});
    EXPECT_EQ(content->y, 89);
    game.move({50, 391});
    EXPECT_EQ(content->y, 91);
}

TEST_F(ScrollTest, AFlickGlidesOnAndAPressCatchesIt) {
    dragThrough({400, 370});
    EXPECT_EQ(framesUntilStill(), 60);
    // The finger took the content from 100 to 70, and the glide carries it about 343 further.
    EXPECT_NEAR(content->y, 70 - 343, 1);

    dragThrough({400, 370});
    dragThrough({400});
    EXPECT_EQ(framesUntilStill(), 0);
}

TEST_F(ScrollTest, ContentPulledPastItsStartSpringsBack) {
    // Pulls the content to 180, which is 80 past its start at 100.
    dragThrough({300, 380});
    EXPECT_EQ(framesUntilStill(), 15);
    EXPECT_EQ(content->y, 100);

    dragThrough({300, 379.5, 380});  // A slow release eases in.
    EXPECT_EQ(framesUntilStill(), 32);
    EXPECT_NEAR(content->y, 101.6, 0.05);
}

TEST_F(ScrollTest, TheMarkFollowsTheViewAndItsTrackMovesIt) {
    scroll->OrderDepth(0);
    EXPECT_EQ(content->y, -1300);
    EXPECT_EQ(mark->y, 500);

    // Boxes are placed by their centre, so the track spans 290 to 510 and the centre of the mark,
    // 20 high, runs from 300 to 500. At 350 the depth is 1 - 50 / 200 = 0.75.
    game.press({530, 490});
    game.move({530, 350});
    game.frames();
    EXPECT_DOUBLE_EQ(scroll->getNowPercent(), 0.75);
    EXPECT_DOUBLE_EQ(mark->y, 350);

    scroll.reset();
    game.frames();  // The drag is still polled, and must not reach the view.
}

TEST_F(ScrollTest, ContentThatFitsTheViewHasNoRangeAndComesBack) {
    page->rect.height = 300;
    // The content's height has changed, so it must be measured again before the range is used.
    scroll->checkMySize();
    scroll->OrderDepth(0);
    dragThrough({300, 250});
    framesUntilStill();
    EXPECT_EQ(content->y, 100);
    EXPECT_EQ(mark->y, 300);
}

TEST_F(ScrollTest, ClipsOutsideTheViewAreHidden) {
    const auto first = game.addBox({50, 50}, 100, content.get());
    const auto last = game.addBox({50, 1950}, 100, content.get());
    for (const bool atStart : {true, false}) {
        // At the start the first box is at y 150 and the last at 2050, below the view; at the end
        // they are at -1250 and 650.
        scroll->OrderDepth(atStart ? 1 : 0);
        scroll->play_loop();
        EXPECT_EQ(first->visible, atStart);
        EXPECT_EQ(last->visible, !atStart);
    }
}

}  // namespace
}  // namespace tovaris
