/*
 * Prints a point as (10, 20) and a rectangle as size, then corner: 80x60 at (10, 20).
 */
#include "support/Printers.h"

namespace tovaris {

std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.width << 'x' << rect.height << " at " << Point{rect.x, rect.y};
}

}  // namespace tovaris
