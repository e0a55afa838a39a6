#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/Faults.h"
#include "bake/tenants/Talk.h"
#include "platform/Geometry.h"

namespace tovaris::bake {

constexpr int CARETAKER_PLATE = 1;
constexpr std::string_view CARETAKER_NAME = "管理人";

struct Wording {
    std::string text;
    Place place;
};

// Which portrait a derived picture shows, and how closely.
struct Shot {
    int portrait = 1;
    Point face;       // on the portrait's canvas
    double size = 0;  // the width that is cut from the canvas
    Place place;
};

// The words of one tenant's folder; see docs/tenants.md.
struct Tenant {
    std::filesystem::path folder;
    std::string tag;
    int flat = 0;
    int slot = 0;
    Wording name;
    std::string color;
    int leadingActor = 0;
    std::string afterSound;
    std::map<int, Wording> plates;

    bool drawn = false;  // if not, the rest is empty
    std::vector<Wording> hints;
    Wording card;
    std::optional<Shot> normalShot;
    std::optional<Shot> afterShot;
    std::optional<Shot> cardShot;
    Talk talk;
};

// In the order of their flats. If `only` names any tags, the others are read as not yet drawn.
std::vector<Tenant> readTenants(const std::filesystem::path& folder, const std::vector<std::string>& only,
                                Faults& faults);

}  // namespace tovaris::bake
