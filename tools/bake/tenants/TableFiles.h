#pragma once

#include <filesystem>
#include <vector>

#include "bake/tenants/Tenant.h"

namespace tovaris::bake {

// Writes stageData.txt, scenarioData.txt and hintData.txt.
void writeTables(const std::vector<Tenant>& tenants, const std::filesystem::path& folder);

}  // namespace tovaris::bake
