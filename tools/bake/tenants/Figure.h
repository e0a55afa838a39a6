#pragma once

#include <map>
#include <memory>
#include <string>

#include "bake/Bakery.h"
#include "bake/svg/Composition.h"
#include "bake/tenants/Tenant.h"

namespace tovaris::bake {

// The portraits of a tenant's figure.svg.
class Figure {
public:
    // Where a portrait's canvas lies on the stage, and the point of it that stands on the room's holder.
    static constexpr Point CANVAS_ON_STAGE{80, 128};
    static constexpr Point CENTRE{240, 410};

    Figure(Bakery& bakery, const Tenant& tenant);

    bool has(const std::string& number) const { return portraits_.contains(number); }
    // The finished portrait, on its canvas.
    std::unique_ptr<Composition> portrait(const std::string& number) const;

    // All in one size, so that changing between them never shifts the figure.
    void bakePortraits() const;

private:
    Bakery& bakery_;
    std::string tag_;
    Element svg_;
    std::map<std::string, Element> portraits_;
};

}  // namespace tovaris::bake
