/*
 * Builds a message sheet from shapes and text and hangs it on Main as the last child. Each call of
 * show() empties the one panel sprite and fills it again in drawing order: background, message,
 * then the button if there is one. A tick handler set up by the constructor puts the panel back in
 * front when something else has been added after it.
 */
#include "system/store/ErrorPanel.h"

#include "Main.h"
#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tovaris {
namespace {

constexpr std::uint32_t PALE_YELLOW = 0xfafad2;
constexpr std::uint32_t LIGHT_BLUE = 0x66ccff;
constexpr std::uint32_t INK = 0x2e1a33;
constexpr std::uint32_t VERMILION = 0xe0483e;

constexpr Point TEXT_AT = {50, 50};
constexpr double TEXT_WIDTH = 540;
constexpr double BUTTON_X = 100;
constexpr double PADDING = 10;
// More than any screen shows beyond the stage.
constexpr double BLEED = 1000;

Rect grown(const Rect& rect, double by) {
    // A negative `by` shrinks the rectangle: 640 x 960 at (0, 0) with -14 becomes 612 x 932 at
    // (14, 14).
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

Ref<TextField> makeText(const std::string& name, const std::string& markup) {
    auto field = std::make_shared<TextField>(TEXT_WIDTH, 0, TextFormat{.size = 24, .color = INK});
    field->name = name;
    field->setHtmlText(markup);
    // The field starts with height 0, because its height is known only once the markup is set.
    field->setHeight(field->textHeight() + 2 * PADDING);
    return field;
}

}  // namespace

ErrorPanel::ErrorPanel() : panel(std::make_shared<Sprite>()) {
    panel->name = "errorPanel";
    keepOnTop = runtime().onTick([this] {
        if (!Main::getInstance()->chudanFlg()) raise();
    });
}

void ErrorPanel::show(const std::string& message, const std::string& buttonLabel,
                      std::function<void()> action) {
    const Main& main = *Main::getInstance();
    click.disconnect();
    panel->removeChildren();
    // Centres the display on the stage: a stage 640 wide and a display 720 wide put the panel at x
    // = -40.
    panel->moveTo(
        {(main.stageWidth - main.displayWidth) / 2.0, (main.stageHeight - main.displayHeight) / 2.0});
    addBackground(main.displayWidth, main.displayHeight);

    const auto text = makeText("message", message);
    text->moveTo(TEXT_AT);
    panel->addChild(text);
    if (!buttonLabel.empty()) addButton(buttonLabel, text->bounds().bottom(), std::move(action));
    raise();
}

void ErrorPanel::addBackground(double width, double height) {
    const Rect sheet = {0, 0, width, height};
    // At start-up the screen has not been measured yet; the surround hides and shields what lies beyond.
    panel->addNew<Shape>(grown(sheet, BLEED), INK);
    panel->addNew<Shape>(sheet, PALE_YELLOW)->name = "background";
    // The double rule of a notice pinned up in the hall.
    for (const auto& [inset, colour] :
         {std::pair{14, VERMILION}, {19, PALE_YELLOW}, {23, VERMILION}, {25, PALE_YELLOW}}) {
        // Each sheet covers the middle of the one before, which leaves a red band 5 wide (14 to
        // 19), a gap of 4 and a red band 2 wide.
        panel->addNew<Shape>(grown(sheet, -inset), colour);
    }
}

void ErrorPanel::addButton(const std::string& label, double top, std::function<void()> action) {
    const auto text = makeText("label", label);
    // Measured before the field is narrowed. A label 200 wide gives a box of 220 and a field of
    // 210 that starts at x = 10 and ends at the box's right edge.
    const Rect box = {0, 0, text->textWidth() + 2 * PADDING, text->height()};
    text->setWordWrap(false);
    text->setWidth(box.width - PADDING);
    text->centredVertically = true;
    text->x = PADDING;

    const auto button = panel->addNew<Sprite>();
    button->name = "button";
    button->moveTo({BUTTON_X, top});
    // The frame shows 3 units around the box, and 7 below it through the extra height.
    button->addNew<Shape>(grown(box, 3), INK)->rect.height += 4;
    button->addNew<Shape>(box, LIGHT_BLUE);
    button->addChild(text);
    click = button->on(PointerEventType::click, [run = std::move(action)](const PointerEvent&) { run(); });
}

void ErrorPanel::raise() {
    Main& main = *Main::getInstance();
    // Runs on ticks too, so the child list is left alone while the panel is already last.
    if (main.children().empty() || main.children().back() != panel) main.addChild(panel);
}

}  // namespace tovaris
