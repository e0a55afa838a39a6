/*
 * Checks buttons that shrink while pressed and call their handler after the release. The fixture
 * registers one button and notes its scale at each call, which shows both how often the handler
 * ran and whether the button was back at full size by then. Presses are ignored for 100 ms after
 * the registration, so tests that need a working button wait first.
 */
#include "ButtonManager.h"

#include "lib/SoundMaster.h"
#include "support/BlankGame.h"

namespace tovaris {
namespace {

constexpr Point CENTRE{200, 200};

struct ButtonTest : testing::Test {
    ButtonTest() {
        // Two blobs with a gap at the origin: 200 by 100 in all.
        button->moveTo(CENTRE);
        game.addBox({-75, -25}, 50, button.get());
        game.addBox({75, 25}, 50, button.get());
        buttons.addEventListenerDownUp(
            *button, [this](const PointerEvent&) { scalesAtCalls.push_back(button->scaleX); }, 0.8);
    }
    void quickTap() {
        game.press(CENTRE);
        game.release(CENTRE);
    }
    bool soundPlays() { return game.main().soundMaster->sm->findSE("SE_BUTTON")->isPlay(); }

    BlankGame game;
    ButtonManager& buttons = *game.main().buttonManager;
    Ref<MovieClip> button = game.scene().addNew<MovieClip>();
    std::vector<double> scalesAtCalls;
};

TEST_F(ButtonTest, ShrinksWithoutLosingItsEdgeThenCallsAtRestAndSounds) {
    // Relative to the centre this is (95, -45): inside the outer bounds of 200 by 100 but on
    // neither blob. At a scale of 0.8 the half width is only 80, so the release counts only if the
    // touch area does not shrink with the button.
    const Point emptyCorner{295, 155};
    game.wait(100);
    game.press(emptyCorner);
    game.frames();
    EXPECT_DOUBLE_EQ(button->scaleY, 0.8);

    game.release(emptyCorner);
    // The handler is scheduled rather than called during the release, so time has to pass.
    game.wait(1);
    EXPECT_THAT(scalesAtCalls, testing::ElementsAre(1));
    EXPECT_TRUE(soundPlays());
}

TEST_F(ButtonTest, IgnoresPressesWithin100MsOfTheRegistrationOrTheLastAcceptedPress) {
    // After the second tap, which is accepted, the others follow at 60, 99 and 100 ms, and only
    // the last is accepted. A refused press therefore does not start the 100 ms again.
    for (const auto& [pause, calls] : {std::pair{50, 0u}, {50, 1u}, {60, 1u}, {39, 1u}, {1, 2u}}) {
        game.wait(pause - 1);
        quickTap();
        game.wait(1);
        EXPECT_EQ(scalesAtCalls.size(), calls) << "after a further " << pause << " ms";
    }
}

TEST_F(ButtonTest, SlidingOffRestoresItSilently) {
    game.wait(100);
    game.drag(CENTRE, {200, 600});
    game.frames();
    EXPECT_EQ(button->scaleX, 1);
    EXPECT_TRUE(scalesAtCalls.empty());
    EXPECT_FALSE(soundPlays());
}

TEST_F(ButtonTest, TheEmptySoundNameIsSilent) {
    buttons.changeSoundEfect(*button, "");
    game.wait(100);
    quickTap();
    game.wait(1);
    EXPECT_EQ(scalesAtCalls.size(), 1u);
    EXPECT_FALSE(soundPlays());
}

TEST_F(ButtonTest, ForgettingDropsPendingStepsAndSurvivesDestroyedButtons) {
    auto doomed = game.addBox({500, 900});
    buttons.addEventListenerDownUp(*doomed, [](const PointerEvent&) {});
    const std::weak_ptr watch = doomed;
    // The exchange hands over the test's only reference, which ends with this statement; watch
    // then shows whether the manager keeps the button alive.
    std::exchange(doomed, nullptr)->removeFromParent();
    game.wait(100);
    EXPECT_TRUE(watch.expired());

    quickTap();
    // Comes between the release and the scheduled call, which must be dropped along with the
    // registration.
    buttons.removeEventListenerAll();
    game.frames(5);
    game.tap(CENTRE);
    EXPECT_TRUE(scalesAtCalls.empty());
}

}  // namespace
}  // namespace tovaris
