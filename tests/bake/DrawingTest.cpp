/*
 * Bakes small drawings and compares the library with values worked out by hand from the SVG. The
 * tests follow one drawing from its layers and placed children to named images, then cover
 * repeated bakes, refusals and damaged output. Those on repeated bakes depend on order, since each
 * bake compares its input with what the one before left in the same output folder.
 */
#include "bake/BakeFixture.h"

namespace tovaris {
namespace {

using namespace testing;
using DrawingTest = BakeFixture;

TEST_F(DrawingTest, SplitsADrawingIntoLayersAndPlacedChildren) {
    put("ui/Other.svg", svg(""));
    put("ui/pop/Panel.svg", svg(R"svg(
        <rect x="-120" y="-75" width="880" height="1270" fill="#f00" opacity=".6"/>
        <g transform="translate(100 200) scale(2)" fill="#00f">
          <g id="_lampMC" data-origin="10 5" data-clip="0 0 20 10" data-show="2-3 9"
             data-motion="1: y=40; 9 out: y=0 scale=2"><circle cx="10" cy="10" r="10"/></g>
          <rect id="_hitMC" data-area="" x="5" y="5" width="30" height="20"/>
          <g data-name="other" data-symbol="Other" transform="rotate(90)"><circle r="9"/></g>
        </g>
        <g id="_holderMC" transform="translate(7,8)"/>
        <rect id="_txt" data-text="あ" x="1" y="2" width="300" height="90" font-family="'Reggae One'"
              font-size="20" data-line-height="30" text-anchor="middle" color="#abc"/>)svg",
                                "viewBox='0 0 10 10' data-frames='9' data-labels='OPEN:2'"));
    ASSERT_THAT(bakeContent().faults, IsEmpty());

    const auto panel = library().symbol("pop/Panel");
    // An element without a name still takes its place in drawing order, under an empty name.
    ASSERT_THAT(names(*panel), ElementsAre("", "_lampMC", "_hitMC", "other", "_holderMC", "_txt"));
    EXPECT_EQ(panel->frames, 9);
    EXPECT_THAT(panel->labels, ElementsAre(Pair("OPEN", 2)));

    // The rectangle's corner becomes the child's position and its art starts at zero. The viewBox
    // of 10 by 10 neither scales nor crops it.
    EXPECT_EQ(panel->children[0].position, (Point{-120, -75}));
    EXPECT_THAT(std::get<SolidArt>(panel->children[0].art),
                FieldsAre(Rect{0, 0, 880, 1270}, 0xff0000u, DoubleNear(0.6, 0.01)));

    const auto& lamp = child(*panel, "_lampMC");
    // The origin goes through the group's transform: 100 + 2 * 10 = 120 and 200 + 2 * 5 = 210.
    EXPECT_EQ(lamp.position, (Point{120, 210}));
    EXPECT_THAT(lamp.shown, ElementsAre(FieldsAre(2, 3), FieldsAre(9, 9)));
    // Two properties are written but three tracks result, as `scale` makes more than one.
    ASSERT_THAT(lamp.motion, SizeIs(3));
    EXPECT_THAT(lamp.motion[0], FieldsAre(Property::y, ElementsAre(FieldsAre(1, 40, Easing::linear),
                                                                   FieldsAre(9, 0, Easing::out))));
    // The clip is measured from the origin and then doubled: (0 - 10) * 2 = -20, (0 - 5) * 2 =
    // -10, and 20 by 10 becomes 40 by 20.
    EXPECT_EQ(inner(*panel, "_lampMC").clip, (Rect{-20, -10, 40, 20}));
    const auto& bulb = inner(*panel, "_lampMC").children.at(0);
    const auto pixels = std::get<PictureArt>(bulb.art).pixels;
    EXPECT_EQ(bulb.position, (Point{-20, -10}));
    EXPECT_THAT(pixels, FieldsAre(_, 40, 20)) << "cropped to the clip";
    // The circle is 40 pixels high before the crop, with its centre on row 20, so row 15 is well
    // inside it.
    EXPECT_EQ(pixelAt(pixels, 20, 15), 0xff0000ff);

    // An area keeps its place and size, 100 + 2 * 5 = 110 and 30 * 2 = 60, but has alpha 0; its
    // colour does not matter here.
    EXPECT_EQ(child(*panel, "_hitMC").position, (Point{110, 210}));
    EXPECT_THAT(std::get<SolidArt>(inner(*panel, "_hitMC").children.at(0).art),
                FieldsAre(Rect{0, 0, 60, 40}, _, 0));
    EXPECT_THAT(child(*panel, "other").scaleY, DoubleEq(2));
    EXPECT_THAT(child(*panel, "other").rotation, DoubleEq(90));
    EXPECT_THAT(inner(*panel, "_holderMC").children, IsEmpty());
    // Line spacing is kept as a ratio to the font size: 30 / 20 = 1.5.
    EXPECT_EQ(std::get<FieldArt>(child(*panel, "_txt").art).format,
              (TextFormat{"Reggae One", 20, 0xaabbcc, TextAlign::center, 1.5}));
}

TEST_F(DrawingTest, AnImageKeepsItsFrameAndAllThatAFilterPaints) {
    put("ui/Images.svg", svg(R"svg(
        <filter id="far" filterUnits="userSpaceOnUse" x="0" y="0" width="500" height="500">
          <feGaussianBlur stdDeviation="20"/></filter>
        <rect data-image="FRAMED" data-clip="0 0 50 40" x="10" y="20" width="5" height="5" fill="#0f0"/>
        <rect data-image="GROWN" x="200" y="200" width="100" height="100" filter="url(#far)"/>)svg"));
    ASSERT_THAT(bakeContent().faults, IsEmpty());

    const auto framed = library().image("FRAMED").value();
    EXPECT_THAT(framed, FieldsAre(_, 50, 40));
    // The clip fixes the image at 50 by 40 whatever is painted, so the rectangle keeps its offset
    // and the pixel to its left stays transparent.
    EXPECT_EQ(pixelAt(framed, 10, 20), 0xff00ff00);
    EXPECT_EQ(pixelAt(framed, 9, 20), 0u);
    // The square is 100 wide; more than 180 means that the blur is kept for over 40 units on
    // either side.
    EXPECT_THAT(library().image("GROWN").value(), FieldsAre(_, Gt(180), Gt(180)));
    // An element exported as an image does not also become a child of its drawing.
    EXPECT_THAT(library().symbol("Images")->children, IsEmpty());
}

TEST_F(DrawingTest, RendersOnlyWhatChangedAndForgetsWhatIsGone) {
    const auto kit = [&](const std::string& color) {
        put("kit/things.svg", svg("<circle id='ball' r='9' fill='" + color + "'/>"));
    };
    // Both drawings use the id `ball`, one from the kit and one from its own `defs`. The local
    // definition wins, so a new kit colour must redraw SHARED alone.
    kit("#f00");
    put("ui/Shared.svg", svg("<use href='#ball'/>", "data-image='SHARED'"));
    put("ui/Own.svg",
        svg("<defs><circle id='ball' r='9' fill='#0f0'/></defs><use href='#ball'/>", "data-image='OWN'"));
    EXPECT_EQ(bakeContent().rendered, 2);
    EXPECT_EQ(bakeContent().rendered, 0);

    kit("#00f");
    EXPECT_EQ(bakeContent().rendered, 1);
    // A radius of 9 gives an image about 18 pixels wide, so (9, 9) is its middle.
    EXPECT_EQ(pixelAt(*library().image("SHARED"), 9, 9), 0xff0000ff);
    EXPECT_EQ(pixelAt(*library().image("OWN"), 9, 9), 0xff00ff00);

    std::filesystem::remove(content / "ui/Own.svg");
    bakeContent();
    EXPECT_FALSE(library().image("OWN"));
    // The pixel file must go together with the image, or the output folder would grow with each
    // removed drawing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(output / "art/pixels"), {}), 1);
}

TEST_F(DrawingTest, RefusesWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g></h>", "tags mismatch"},
        {"<circle r='1' r='2'/>", "given twice"},
        {"<use href='#nothing'/>", "#nothing is not defined"},
        {"<circle id='a' r='1'/><circle id='a' r='2'/><use href='#a'/>", "defined twice"},
        {"<circle r='5' fill='none'/>", "paints nothing"},
        {"<g id='_a'/><g data-name='_a'/>", "already has a child _a"},
        {"<g data-motion='1: x=0; 5: x=9'/>", "frame 5 is beyond"},
        {"<g data-motion='1 wobble: x=0'/>", "unknown easing"},
        {"<g data-symbol='Nowhere'/>", "no symbol Nowhere"},
        {"<g data-symbol='Bad'/>", "cannot hold itself"},
        {"<rect data-text='' width='9' height='9' font-family='Serif'/>", "none of the shipped fonts"},
    };
    for (const auto& [body, reason] : cases) {
        put("ui/Bad.svg", svg(body));
        // `ElementsAre` with one matcher also demands that a mistake gives exactly one fault,
        // without others following from it. The line is 2 because `svg` puts the body there.
        EXPECT_THAT(bakeContent().faults, ElementsAre(AllOf(HasSubstr("ui/Bad.svg:2: "), HasSubstr(reason))))
            << body;
    }
}

TEST_F(DrawingTest, TheLoaderNamesADamagedFile) {
    put("ui/Dot.svg", svg("<circle r='9'/>"));
    bakeContent();
    // Taken while the files are whole, as the pixel reader needs a valid reference after the
    // damage.
    const auto pixels = std::get<PictureArt>(library().symbol("Dot")->children.at(0).art).pixels;
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"pixels", [&] { library().pixels(pixels); }},
        {"symbols", [&] { library().symbol("Dot"); }},
    };
    for (const auto& [subfolder, read] : readers) {
        // The first directory entry is the right one only because a single drawing with a single
        // picture was baked.
        const auto file = std::filesystem::directory_iterator(output / "art" / subfolder)->path();
        std::filesystem::resize_file(file, file_size(file) - 3);
        // The pixel file is still cut short when the symbol is read, yet the message must name the
        // symbol's own file.
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
    }
    std::filesystem::remove(output / "art/index");
    // The index is read on opening, so the constructor itself throws.
    EXPECT_THROW(library(), std::runtime_error);
}

}  // namespace
}  // namespace tovaris
