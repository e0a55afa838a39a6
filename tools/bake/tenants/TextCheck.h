#pragma once

#include <filesystem>

#include "bake/tenants/PlayScreen.h"
#include "bake/tenants/Tenant.h"

namespace tovaris::bake {

// Checks that every text of a tenant can be shown whole where it appears.
void checkTexts(const Tenant& tenant, const PlayScreen& screen, const std::filesystem::path& fonts,
                Faults& faults);

}  // namespace tovaris::bake
