#pragma once

#include <ostream>

#include "platform/Geometry.h"

namespace tovaris {

// So that a failed comparison shows numbers, not bytes.
std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace tovaris
