#pragma once

#include <string>
#include <string_view>

/// What the script sides of the native extensions share.
namespace tovaris::extensionSupport {

bool manufacturerContains(std::string_view word);
/// iOS or Android, the platforms that have native halves.
bool isMobile();
/// The version of the native half; "ERROR", and a console line from `className`, if it cannot be read.
std::string version(std::string_view extensionId, std::string_view className);

}  // namespace tovaris::extensionSupport
