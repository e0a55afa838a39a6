#pragma once

#include <functional>

#include "bake/tenants/Tenant.h"

namespace tovaris::bake {

using PortraitTest = std::function<bool(const std::string& number)>;

// Checks that each section has its lines, that every tag has a known effect where it stands, and that each
// room gets the tag that it waits for.
void checkTags(const Tenant& tenant, const PortraitTest& hasPortrait, Faults& faults);

}  // namespace tovaris::bake
