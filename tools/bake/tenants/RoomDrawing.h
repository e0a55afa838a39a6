#pragma once

#include <memory>
#include <optional>

#include "bake/Bakery.h"
#include "bake/svg/Composition.h"
#include "bake/svg/Layer.h"
#include "bake/tenants/PlayScreen.h"
#include "bake/tenants/Tenant.h"
#include "stage/RoomTable.h"

namespace tovaris::bake {

// A tenant's room.svg and close-ups, as they are in one chapter.
class RoomDrawing {
public:
    static constexpr Rect PICTURE{0, -75, 640, 1270};

    struct ViewKind;

    struct Answer {
        Rect area;
        Place place;
        Element closeUp;  // the drawing that holds it, unless that is the room
        Rect view;        // what can be seen of that drawing
    };

    RoomDrawing(Bakery& bakery, const Tenant& tenant, int chapter);

    // Bakes the chapter's symbol and checks it against what the game's room binds.
    void bake(const PlayScreen& screen) const;

    // Of a question chapter.
    Answer answer() const;
    // The room as a player finds it, for the derived pictures.
    std::unique_ptr<Composition> scenery() const;
    Moment firstFrame() const { return {spec_.chapter, 1}; }

private:
    std::vector<Element> named(Element root, std::string_view name) const;
    Element theOnly(Element root, std::string_view name) const;
    Element closeUp(const ViewKind& kind) const;

    void placeResident(Element room) const;
    void addView(Element room, const ViewKind& kind, const PlayScreen& screen) const;
    void addMark(Element room, Element spot) const;
    void addAnswer(Element room, const PlayScreen& screen) const;
    void checkChildren(const Symbol& symbol) const;

    Bakery& bakery_;
    std::filesystem::path folder_;
    RoomSpec spec_;
    Element svg_;
};

}  // namespace tovaris::bake
