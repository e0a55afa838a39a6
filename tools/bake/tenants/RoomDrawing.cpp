/*
 * Turns a tenant's room drawing and its close-ups into the symbol of one chapter. The bake works
 * through a Composition: it prepares the resident's holder, adds the zoom and hint views, lays the
 * answer area on top, and only then bakes and compares the result with the children that the
 * room's spec binds. Lookups go through a search that sees only what is present in this chapter.
 * Problems are collected in the bakery's faults, step by step, so that one bad spot does not hide
 * the next. The answer and the scenery can also be asked for without baking.
 */
#include "bake/tenants/RoomDrawing.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/art/SymbolBaker.h"
#include "bake/tenants/Figure.h"

namespace tovaris::bake {

struct RoomDrawing::ViewKind {
    std::string_view file;
    std::string_view view;
    std::string_view spot;
    ZoomMark from;  // rooms with this mark or a higher one have the view
};

namespace {

// These names are the contract with the drawings: they are searched for in the SVG files and
// written back as data-name on what is added.
constexpr std::string_view RESIDENT = "_residentsMC";
constexpr std::string_view ANSWER = "_questionHitAreaMC";
constexpr double SMALLEST_TARGET = 56;
constexpr double LARGEST_ANSWER = 260;
constexpr double MARK_INSET = 18;

Rect stageBox(Element rect) {
    return matrixOf(rect).apply(boxOf(rect));
}

void removeAll(std::vector<Element> elements) {
    // Backwards, so that an element goes before any that holds it.
    for (; !elements.empty(); elements.pop_back()) elements.back().parent().remove_child(elements.back());
}

// On top of all that the room holds so far, so that no scenery takes its taps.
void addArea(Element room, std::string_view name, const Rect& area) {
    // The rect gets no transform, so the area must already be in stage coordinates, as stageBox
    // gives them.
    const auto rect = room.append_child("rect");
    set(rect, "data-name", std::string(name));
    set(rect, "data-area", "");
    for (const auto& [attribute, value] :
         {std::pair{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}})
        set(rect, attribute, fmt::format("{}", value));
}

// Looks only at the symbol's direct children. The result is null both for a missing child and for
// one that is not a group.
const Symbol* childClip(const Symbol& symbol, std::string_view name) {
    const auto child = std::ranges::find(symbol.children, name, &PlacedChild::name);
    const auto* group = child == symbol.children.end() ? nullptr : std::get_if<GroupArt>(&child->art);
    return group ? group->symbol.get() : nullptr;
}

// With loopFrame 0 two frames are enough. Otherwise the clip must reach loopFrame and have the
// label on an earlier frame: for loopFrame 30, a clip of 30 frames with the label at 10 suits, but
// one of 29 frames, or with the label at 30, does not.
bool suits(const Symbol& clip, const Decoration& decoration) {
    if (decoration.loopFrame == 0) return clip.frames >= 2;
    const auto label = clip.labels.find(decoration.loopLabel);
    return clip.frames >= decoration.loopFrame && label != clip.labels.end() &&
           label->second < decoration.loopFrame;
}

// What the room hides until its hook shows it.
std::vector<std::string_view> hiddenChildren(const RoomSpec& room) {
    std::vector<std::string_view> names;
    for (const auto& clip : room.clips)
        if (clip.hidden) names.push_back(clip.name);
    if (!room.secondBackground.empty()) names.push_back(room.secondBackground);
    return names;
}

constexpr RoomDrawing::ViewKind ZOOM{"zoom", "_kakudaiPop", "_kakudaiHitAreaMC", ZoomMark::Zoom};
constexpr RoomDrawing::ViewKind HINT{"hint", "_kakudaiHintPop", "_kakudaiHintHitAreaMC",
                                     ZoomMark::ZoomAndHint};

}  // namespace

// value() throws if the game has no room for this tag and chapter. svg_ is loaded through folder_,
// so folder_ must stay declared before it.
RoomDrawing::RoomDrawing(Bakery& bakery, const Tenant& tenant, int chapter)
    : bakery_(bakery),
      folder_(tenant.folder),
      spec_(findRoom(tenant.tag, chapter).value()),
      svg_(bakery.sources.load(folder_ / "room.svg")) {}

void RoomDrawing::bake(const PlayScreen& screen) const {
    const Composition composition(svg_);
    const auto room = composition.root();
    auto& faults = bakery_.faults;
    placeResident(room);
    // Each view has its own attempt, so a fault in the zoom does not keep the hint from being
    // added and checked.
    for (const auto& kind : {ZOOM, HINT}) faults.attempt([&] { addView(room, kind, screen); });
    // The views go last: an open one covers both spots.
    for (const auto& kind : {ZOOM, HINT})
        for (const auto view : named(room, kind.view)) composition.root().append_move(view);
    // The answer area is appended after the views were moved to the end, so it lies above a
    // close-up that is open.
    if (spec_.isQuestion()) faults.attempt([&] { addAnswer(room, screen); });
    checkChildren(bakeSymbol(bakery_, room, spec_.symbol(), {spec_.chapter}, PICTURE));
}

// With a zoom the answer is looked for in the close-up drawing, not in the room. An empty Element
// counts as false, so without a zoom the search falls back to the room and the visible part is the
// whole PICTURE.
RoomDrawing::Answer RoomDrawing::answer() const {
    const auto zoomed = spec_.zoom == ZoomMark::None ? Element{} : closeUp(ZOOM);
    const auto rect = theOnly(zoomed ? zoomed : svg_, ANSWER);
    const Rect view =
        zoomed ? stageBox(theOnly(bakery_.loadTemplate("close-up"), "_touchHitAreaMC")) : PICTURE;
    return {stageBox(rect), placeOf(rect), zoomed, view};
}

// In a question room only the resident and the second background are taken out; in the other rooms
// each clip that starts hidden goes as well.
std::unique_ptr<Composition> RoomDrawing::scenery() const {
    auto room = std::make_unique<Composition>(svg_);
    removeAll(named(room->root(), RESIDENT));
    // A question's hidden clip is shown by the time that the player searches.
    for (const auto name : hiddenChildren(spec_))
        if (!spec_.isQuestion() || name == spec_.secondBackground) removeAll(named(room->root(), name));
    return room;
}

// Climbs from the element through its ancestors while each is present in this chapter. Only a
// climb that runs out past the top leaves an empty Element, so one ancestor limited to another
// chapter is enough to hide what it holds.
std::vector<Element> RoomDrawing::named(Element root, std::string_view name) const {
    return findAll(root, [&](Element element) {
        if (childName(element) != name) return false;
        while (element && Moment{spec_.chapter}.includes(element)) element = element.parent();
        return !element;
    });
}

Element RoomDrawing::theOnly(Element root, std::string_view name) const {
    const auto found = named(root, name);
    if (found.empty()) throw Fault(placeOf(root), fmt::format("chapter {} lacks {}", spec_.chapter, name));
    // Two matches are refused, not resolved, and the fault points at the second one.
    if (found.size() > 1)
        throw Fault(placeOf(found[1]), fmt::format("a second {} in chapter {}", name, spec_.chapter));
    return found.front();
}

// The zoom of chapter 2 is read from zoom-2.svg in the tenant's folder.
Element RoomDrawing::closeUp(const ViewKind& kind) const {
    return bakery_.sources.load(folder_ / fmt::format("{}-{}.svg", kind.file, spec_.chapter),
                                folder_ / "room.svg");
}

// Empties the holder but keeps it in place. data-origin is the figure's centre on the stage: the
// offset of its canvas plus the centre within that canvas.
void RoomDrawing::placeResident(Element room) const {
    for (auto holder : named(room, RESIDENT)) {
        holder.remove_children();
        set(holder, "data-origin",
            fmt::format("{} {}", Figure::CANVAS_ON_STAGE.x + Figure::CENTRE.x,
                        Figure::CANVAS_ON_STAGE.y + Figure::CENTRE.y));
    }
}

void RoomDrawing::addView(Element room, const ViewKind& kind, const PlayScreen& screen) const {
    // Relies on the order of the ZoomMark values. A spot drawn in a room without the view would
    // open nothing, so each one is reported.
    if (spec_.zoom < kind.from) {
        for (const auto spot : named(room, kind.spot))
            bakery_.faults.add(placeOf(spot), fmt::format("chapter {} has no view for {} to open",
                                                          spec_.chapter, kind.spot));
        return;
    }
    // A bad spot ends only this inner attempt; the view below is still added, and its own faults
    // are found in the same run.
    bakery_.faults.attempt([&] {
        const auto spot = theOnly(room, kind.spot);
        const Rect area = stageBox(spot);
        if (std::min(area.width, area.height) < SMALLEST_TARGET || !encloses(screen.touchArea, area))
            throw Fault(placeOf(spot), "the spot must be at least 56 a side and lie in the touch area");
        // The mark comes first, because addMark reads the position from the spot, which the next
        // step removes. A plain rect of the same name then takes the spot's place on top.
        addMark(room, spot);
        removeAll({spot});
        addArea(room, kind.spot, area);
    });
    Composition view(bakery_.loadTemplate("close-up"));
    view.place("picture", closeUp(kind));
    // The answer's rect is cut from the view because addAnswer puts that area on the room itself;
    // left in, the name would stand twice.
    removeAll(named(view.root(), ANSWER));
    set(embed(room, view.root()), "data-name", std::string(kind.view));
}

void RoomDrawing::addMark(Element room, Element spot) const {
    const Rect area = stageBox(spot);
    // Without data-mark the mark sits 18 in from the lower right corner: a spot at (100, 200) of
    // 80 by 60 gets it at (162, 242). As addView has already refused spots under 56 a side, only a
    // data-mark can fall outside.
    const Point at = has(spot, "data-mark") ? matrixOf(spot).apply(pointOf(spot, "data-mark"))
                                            : Point{area.right() - MARK_INSET, area.bottom() - MARK_INSET};
    if (!area.contains(at)) throw Fault(placeOf(spot), "data-mark lies outside the spot");
    const auto mark = embed(room, bakery_.loadTemplate("close-up-mark"));
    set(mark, "transform", fmt::format("translate({} {})", at.x, at.y));
    const auto holders = named(room, RESIDENT);
    // Moves the mark below the resident, who is then drawn over it. That works only between
    // siblings, so if the holder is nested deeper the mark stays where it was embedded.
    if (!holders.empty() && holders.front().parent() == room) room.insert_move_before(mark, holders.front());
}

// A missing or doubled answer throws out of answer() and ends the step. The checks after it only
// add faults, so one answer can be told several things at once.
void RoomDrawing::addAnswer(Element room, const PlayScreen& screen) const {
    const auto [area, place, zoomed, view] = answer();
    auto& faults = bakery_.faults;
    if (std::min(area.width, area.height) < SMALLEST_TARGET ||
        std::max(area.width, area.height) > LARGEST_ANSWER)
        faults.add(place, "an answer area must be 56 to 260 units a side");
    if (!screen.takesDecisionAt(area.centre()))
        faults.add(place, "the circle and its button do not fit on the centre of this answer area");
    if (zoomed && !encloses(view, area))
        faults.add(place, "the answer area is not inside the close-up's window");

    // Whatever the room itself holds under this name is removed before the area is added, so the
    // name stands once. If there is a close-up, such a leftover is also a fault.
    const auto drawn = named(room, ANSWER);
    if (zoomed && !drawn.empty())
        faults.add(placeOf(drawn.front()),
                   fmt::format("the answer of chapter {} belongs in its close-up", spec_.chapter));
    removeAll(drawn);
    addArea(room, ANSWER, area);
}

void RoomDrawing::checkChildren(const Symbol& symbol) const {
    // Points at the child in the drawing if this chapter has it, and otherwise at the drawing as a
    // whole.
    const auto refuse = [&](std::string_view name, std::string_view reason) {
        const auto found = named(svg_, name);
        bakery_.faults.add(placeOf(found.empty() ? svg_ : found.front()), fmt::format("{} {}", name, reason));
    };
    const auto bound = spec_.boundChildren();
    for (const auto name : bound) {
        // addAnswer and addView have already reported on these, and a second fault would only
        // repeat the first.
        const bool checkedWhenAdded = name == ANSWER || name.starts_with("_kakudai");
        if (checkedWhenAdded || childClip(symbol, name)) continue;
        // The child is drawn in this chapter but did not become a direct child of the symbol, so
        // it must be nested.
        refuse(name, named(svg_, name).empty() ? fmt::format("is missing in chapter {}", spec_.chapter)
                                               : "must not stand inside another child");
    }
    for (const auto& clip : spec_.clips) {
        const auto* baked = childClip(symbol, clip.name);
        if (baked && clip.decoration && !suits(*baked, *clip.decoration))
            refuse(clip.name, "lacks the frames or the label that `tovaris-bake needs` lists");
    }
    // Goes through the rooms of the other chapters too. A clip that chapter 2 hides, drawn without
    // a chapter limit, also lands in the symbol of chapter 1, where nothing binds it and it would
    // stay in sight.
    for (int other = 1; other <= RoomSpec::CHAPTERS; ++other)
        for (const auto name : hiddenChildren(*findRoom(spec_.tag, other)))
            if (childClip(symbol, name) && std::ranges::count(bound, name) == 0)
                refuse(name, fmt::format("would never be hidden in chapter {}; give it data-chapters",
                                         spec_.chapter));
}

}  // namespace tovaris::bake
