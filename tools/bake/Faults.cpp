/*
 * Keeps faults in an ordered set behind a mutex, so that reports from several threads merge.
 */
#include "bake/Faults.h"

#include <fmt/format.h>

namespace tovaris::bake {

void Faults::add(const Place& place, const std::string& reason) {
    const std::lock_guard lock(mutex_);
    faults_.emplace(place.file, place.line, reason);
}

std::vector<std::string> Faults::messages() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    lines.reserve(faults_.size());
    for (const auto& [file, line, reason] : faults_)
        lines.push_back(fmt::format("{}:{}: {}", file, line, reason));
    return lines;
}

}  // namespace tovaris::bake
