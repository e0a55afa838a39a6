#pragma once

#include <functional>
#include <vector>

#include "bake/Faults.h"

namespace tovaris::bake {

using Jobs = std::vector<std::function<void()>>;

// Runs the jobs on all cores. A Fault ends only its own job; any other exception is rethrown at the end.
void runJobs(const Jobs& jobs, Faults& faults);

}  // namespace tovaris::bake
