/*
 * Measures the game's own UI drawings once, in the constructor, and answers questions of fit from
 * the numbers it kept. Text fields and the touch area are found by child name, the decision circle
 * and its buttons by their data-area marks, and a drawing that lacks one throws a Fault. The tap
 * check then moves circle and buttons to the tap and compares them with the touch area.
 */
#include "bake/tenants/PlayScreen.h"

#include <fmt/format.h>

#include "bake/art/Field.h"

namespace tovaris::bake {
namespace {

Element named(Element svg, std::string_view name) {
    const auto found = findAll(svg, [&](Element element) { return childName(element) == name; });
    if (found.empty())
        throw Fault(placeOf(svg), fmt::format("the tenants are checked against {}, which is missing", name));
    return found.front();
}

// The count must match exactly: the constructor copies these into an array of four, and a fifth
// would be written past its end.
std::vector<Rect> areas(Element svg, std::size_t expected) {
    std::vector<Rect> found;
    for (const auto area : findAll(svg, [](Element element) { return has(element, "data-area"); }))
        found.push_back(matrixOf(area).apply(boxOf(area)));
    if (found.size() != expected)
        throw Fault(placeOf(svg),
                    fmt::format("expected {} data-area to give the size of this drawing", expected));
    return found;
}

Rect movedTo(const Rect& rect, Point origin) {
    return Matrix::translation(origin.x, origin.y).apply(rect);
}

}  // namespace

PlayScreen::PlayScreen(Sources& sources, const std::filesystem::path& uiFolder) {
    const auto drawing = [&](const char* file) { return sources.load(uiFolder / file); };
    talk = readField(named(drawing("game/KaiwaWindowMC.svg"), "_quoteTxt"));
    title = readField(named(drawing("game/QuestionTitleMC.svg"), "_questionTitleTxt"));
    result = readField(named(drawing("result/ResultPop.svg"), "_kaisetuTxt"));
    hint = readField(named(drawing("pop/HintPop.svg"), "_hintTxt"));
    const auto touch = named(drawing("game/GameScene.svg"), "_touchAreaDummy");
    touchArea = matrixOf(touch).apply(boxOf(touch));
    circle = areas(drawing("game/DecisionCircleMC.svg"), 1).front();
    // The order of the marks in the drawing decides which button is above, below, left or right,
    // as takesDecisionAt pairs them by index.
    std::ranges::copy(areas(drawing("game/DecisionCircleButton.svg"), buttons.size()), buttons.begin());
}

bool PlayScreen::takesDecisionAt(Point tap) const {
    const Rect ring = movedTo(circle, tap);
    // A circle of -50 to 50 tapped at (320, 400) has its buttons at (320, 350), (320, 450), (270,
    // 400) and (370, 400).
    const Point sides[] = {{tap.x, ring.y}, {tap.x, ring.bottom()}, {ring.x, tap.y}, {ring.right(), tap.y}};
    if (!encloses(touchArea, ring)) return false;
    for (std::size_t side = 0; side < buttons.size(); ++side)
        if (encloses(touchArea, movedTo(buttons[side], sides[side]))) return true;
    return false;
}

// Shared edges count as inside.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace tovaris::bake
