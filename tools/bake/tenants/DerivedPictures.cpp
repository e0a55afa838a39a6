/*
 * Fills templates with texts and drawings and bakes the results as library images. Each picture is
 * a Composition of one template, whose slots are filled before addImage() bakes it with the
 * template's own viewBox. Where a picture looks into a room, framing() or bakeThumbnail() chooses
 * the cut-out and pushedInside() moves it within the drawing. Shots come from a table and fail one
 * by one.
 */
#include "bake/tenants/DerivedPictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Text.h"
#include "bake/art/SymbolBaker.h"

namespace tovaris::bake {
namespace {

constexpr int FLATS_PER_FLOOR = 4;

void addImage(Bakery& bakery, const Composition& picture, const std::string& name,
              const Moment& moment = {}) {
    bakeImage(bakery, picture.root(), name, moment, rectOf(picture.root(), "viewBox"));
}

void addLettered(Bakery& bakery, const char* templateName, std::string_view slot, std::string_view text,
                 const std::string& name) {
    Composition picture(bakery.loadTemplate(templateName));
    picture.write(slot, text);
    addImage(bakery, picture, name);
}

void addNamePlate(Bakery& bakery, int number, std::string_view text) {
    addLettered(bakery, "name-plate", "name", text, fmt::format("CHAR_NAME_BMP_{}", number));
}

Rect pushedInside(Rect rect, const Rect& bounds) {
    // Moves the rectangle without resizing it: with bounds from 0 to 100, a width of 30 at 90 goes
    // to 70. One larger than the bounds is aligned to their left or top and sticks out at the
    // other end.
    rect.x = std::max(bounds.x, std::min(rect.x, bounds.right() - rect.width));
    rect.y = std::max(bounds.y, std::min(rect.y, bounds.bottom() - rect.height));
    return rect;
}

// The part of the stage around the face that has the proportions of `slot`.
Rect framing(const Shot& shot, const Rect& slot) {
    constexpr double FACE_FROM_TOP = 0.44;
    // A size of 200 and a slot of 100 by 150 give a height of 300, with the face 132 below the top
    // and midway across. A face at (240, 200) on the canvas is at (320, 328) on the stage, so the
    // frame starts at (220, 196), unless the edge of the picture pushes it back.
    const double height = shot.size * slot.height / slot.width;
    return pushedInside({Figure::CANVAS_ON_STAGE.x + shot.face.x - shot.size / 2,
                         Figure::CANVAS_ON_STAGE.y + shot.face.y - height * FACE_FROM_TOP, shot.size, height},
                        RoomDrawing::PICTURE);
}

// `image` is a pattern that takes the tenant's tag, `shot` the member that holds the shot, and
// `chapter` the one whose room stands behind the figure.
struct ShotKind {
    std::string_view image;
    const char* templateName;
    std::optional<Shot> Tenant::*shot;
    int chapter;
};

constexpr ShotKind SHOT_KINDS[] = {
    {"SELECT_ROOM_OWNER_BMP_{}_NORMAL", "owner", &Tenant::normalShot, 1},
    {"SELECT_ROOM_OWNER_BMP_{}_AFTER", "owner", &Tenant::afterShot, RoomSpec::CHAPTERS},
    {"RESULT_COMMENTARY_BMP_{}", "card", &Tenant::cardShot, RoomSpec::CHAPTERS},
    {"SHARE_HAIKEI_BMP_{}", "share", &Tenant::normalShot, 1},
};

void bakeShot(Bakery& bakery, const Tenant& tenant, const Figure& figure, const ShotKind& kind) {
    // bakeShots() has made sure that this shot is set.
    const Shot& shot = *(tenant.*kind.shot);
    const auto portrait = std::to_string(shot.portrait);
    // Figure::portrait() would throw an error without a place for an unknown number.
    if (!figure.has(portrait)) throw Fault(shot.place, "figure.svg lacks portrait " + portrait);

    Composition picture(bakery.loadTemplate(kind.templateName));
    const auto slots = picture.slots("figure");
    if (slots.empty()) throw Fault(placeOf(picture.root()), "the slot \"figure\" is missing");
    // The room is cut out in stage units and the figure in those of its canvas, so one view is
    // needed in both: (220, 196) on the stage is (140, 68) on the canvas.
    const Rect onStage = framing(shot, boxOf(slots.front()));
    const Rect onCanvas =
        Matrix::translation(-Figure::CANVAS_ON_STAGE.x, -Figure::CANVAS_ON_STAGE.y).apply(onStage);
    const RoomDrawing room(bakery, tenant, kind.chapter);

    picture.write("flat", std::to_string(tenant.flat));
    // Of a name with parts set apart by commas, the last part is written.
    picture.write("name", split(tenant.name.text, ',').back());
    picture.write("text", tenant.card.text);
    picture.fit("figure", figure.portrait(portrait)->root(), onCanvas);
    picture.fit("room", room.scenery()->root(), onStage);
    addImage(bakery, picture, fmt::format(fmt::runtime(kind.image), tenant.tag), room.firstFrame());
}

}  // namespace

void bakeHousePictures(Bakery& bakery, int tenantCount) {
    // A floor begun counts: 9 tenants need floors 1 to 3, as 8 is below 9 but 12 is not.
    for (int floor = 1; (floor - 1) * FLATS_PER_FLOOR < tenantCount; ++floor)
        addLettered(bakery, "floor-plate", "floor", fmt::format("{}階", floor),
                    fmt::format("PAGE_NO_BMP_{}", floor));
    addNamePlate(bakery, 0, "？？？");
    addNamePlate(bakery, CARETAKER_PLATE, CARETAKER_NAME);
    addImage(bakery, Composition(bakery.loadTemplate("card-none")), "RESULT_COMMENTARY_BMP_NONE");
}

void bakeLandingPictures(Bakery& bakery, const Tenant& tenant, int stage) {
    const auto flat = std::to_string(tenant.flat);
    addLettered(bakery, "flat-plate", "flat", flat, fmt::format("STAGE_NO_BMP_{}", stage));
    for (const auto& [number, plate] : tenant.plates) addNamePlate(bakery, number, plate.text);
    for (const auto& [templateName, prefix] :
         {std::pair{"door-locked", "SELECT_DOOR_UNOPENED_"}, {"door-open", "SELECT_DOOR_RELEASED_"}}) {
        Composition door(bakery.loadTemplate(templateName));
        door.write("flat", flat);
        // Without a drawing of the tenant, the template is baked with just the flat number filled
        // in.
        if (tenant.drawn) door.place("door", bakery.sources.load(tenant.folder / "door.svg"));
        addImage(bakery, door, prefix + tenant.tag);
    }
}

void bakeThumbnail(Bakery& bakery, const Tenant& tenant, int chapter) {
    constexpr double SURROUNDINGS = 64;
    const RoomDrawing room(bakery, tenant, chapter);
    const auto answer = room.answer();
    // An answer of 100 by 40 gives a square of 164, which leaves 32 units at either end of the
    // longer side.
    const double side = std::max(answer.area.width, answer.area.height) + SURROUNDINGS;
    const Point centre = answer.area.centre();
    const Rect area = pushedInside({centre.x - side / 2, centre.y - side / 2, side, side}, answer.view);

    Composition picture(bakery.loadTemplate("thumbnail"));
    picture.fit("picture", answer.closeUp ? answer.closeUp : room.scenery()->root(), area);
    addImage(bakery, picture, fmt::format("RESULT_SAMUNE_BMP_{}_{}", tenant.tag, chapter), room.firstFrame());
}

void bakeShots(Bakery& bakery, const Tenant& tenant) {
    const Figure figure(bakery, tenant);
    // Each shot has its own attempt, so a fault in one leaves the others to be baked.
    for (const auto& kind : SHOT_KINDS)
        if (tenant.*kind.shot) bakery.faults.attempt([&] { bakeShot(bakery, tenant, figure, kind); });
}

}  // namespace tovaris::bake
