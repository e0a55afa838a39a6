/*
 * Renders a stage into a picture and checks single pixels, then compares a renderer that redraws
 * only what changed with one that draws everything. render() returns the area it redrew, which is
 * empty when nothing has changed since the last call. The renderer keeps its picture between
 * calls, so a change it missed would stay visible as a stale pixel.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pilot/Driver.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

TEST(Renderer, AppliesTintMaskAndLetterbox) {
    Driver driver;
    const auto holder = runtime().stage().addNew<Sprite>();
    holder->addNew<Bitmap>(std::make_shared<BitmapData>(100, 100, 0xffc86400));
    // Factors first, then offsets: (200, 100, 0) is halved to (100, 50, 0) and gains 255 blue,
    // which is the 6432ff expected below.
    holder->colorTransform = {0.5, 0.5, 0.5, 0, 0, 255};
    holder->setMask(runtime().stage().addNew<Shape>(Rect{0, 0, 50, 100}, 0));

    Renderer renderer(420, 560);
    renderer.render();
    // The stage is drawn at half size between black bars 50 pixels wide. Pixel 60 is therefore (60
    // - 50) * 2 = 20 on the stage, inside the mask, and pixel 80 is 60, beyond the mask's 50.
    EXPECT_EQ(renderer.picture().pixelAt(49, 10), 0xff000000);
    EXPECT_EQ(renderer.picture().pixelAt(60, 10), 0xff6432ff);
    EXPECT_EQ(renderer.picture().pixelAt(80, 10), 0xffffffff);
    EXPECT_EQ(renderer.toScreen({60, 10}), (Point{20, 20}));
}

TEST(Renderer, DrawingOnlyTheChangesGivesTheWholePicture) {
    Driver driver;
    Stage& stage = runtime().stage();
    const auto image = std::make_shared<BitmapData>(60, 40, 0x80400000);
    const auto bitmap = stage.addNew<Bitmap>(image);
    const auto shape = stage.addNew<Shape>(Rect{20, 20, 90, 30}, 0x0000ff);
    const auto field = stage.addNew<TextField>(200, 80);
    // The changes add up, each made to the stage the earlier ones left. They cover a new order of
    // children, a shorter text that must clear the old one, and a removal.
    const std::function<void()> changes[] = {[&] { field->setText("家賃です"); },
                                             [&] {
                                                 // Fractions put the edges between pixels, so partly
                                                 // covered pixels at the border have to be redrawn
                                                 // too.
                                                 bitmap->moveTo({30.4, 11.7});
                                             },
                                             [&] { bitmap->rotation = 30; },
                                             [&] { stage.addChild(bitmap); },
                                             [&] {
                                                 // Alters the shared image and not the bitmap that
                                                 // shows it, so the renderer must notice changed
                                                 // pixels as well as changed objects.
                                                 image->fillRect({5, 5, 9, 9}, ~0U);
                                             },
                                             [&] { shape->alpha = 0.5; },
                                             [&] { field->setText("家"); },
                                             [&] { shape->removeFromParent(); }};

    // Created once, outside the loop, so that it carries its picture from change to change.
    Renderer running(288, 504);
    running.render();
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(running.render().empty());
        // A second call with nothing changed must find no work.
        EXPECT_TRUE(running.render().empty());
        Renderer fresh(288, 504);
        fresh.render();
        EXPECT_TRUE(std::ranges::equal(running.picture().pixels(), fresh.picture().pixels()))
            << &change - changes;
    }
}

}  // namespace
}  // namespace tovaris
