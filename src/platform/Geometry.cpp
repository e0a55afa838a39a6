/*
 * Does the arithmetic of rectangles, affine matrices and colour transforms on plain values, with
 * no shared state. A rectangle without area counts as nothing: a union ignores it, and an
 * intersection that has none comes back as the zero rectangle. Both products apply the right
 * operand first, so outer * inner maps straight from the innermost space to the outermost.
 */
#include "platform/Geometry.h"

#include <algorithm>

namespace tovaris {

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // The corner moves back by each edge vector that points left or up. A quarter turn (a 0, b 1,
    // c -1, d 0) takes 10 by 20 at the origin to x -20, y 0, width 20, height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // A matrix that flattens the plane, such as a scaling by 0, has no way back.
    if (det == 0) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            redMultiplier * inner.redOffset + redOffset,
            greenMultiplier * inner.greenOffset + greenOffset,
            blueMultiplier * inner.blueOffset + blueOffset};
}

}  // namespace tovaris
