#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

class Canvas;
class Transform;

// Lower left, upper left, upper right, lower right.
std::array<Vec2, 4> CornersOf(const Rect& rect);
Rect BoxAround(std::span<const Vec2> points);
// Has no area when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);
bool HasArea(const Rect& rect);

// From a rectangle's plane to that of an ancestor, or to the screen. Depth is dropped, so a z scale of 0
// does no harm.
class PlaneMap {
public:
    static PlaneMap ToScreen(const Canvas& root);
    // Outside any canvas, the world stands for the screen.
    static PlaneMap ToScreen(const Transform& transform);
    // Null for the world.
    static PlaneMap Between(const Transform& transform, const Transform* ancestor);

    PlaneMap OfChild(const Transform& child) const;
    // With the origin on a whole pixel, unless it is turned.
    PlaneMap Snapped() const;

    Vec2 Apply(Vec2 point) const
    {
        return Vec2(m_matrix[0]) * point.x + Vec2(m_matrix[1]) * point.y + Vec2(m_matrix[3]);
    }

    std::optional<Vec2> Invert(Vec2 point) const;
    Rect Bounds(const Rect& rect) const;

private:
    Mat4 m_matrix{1};
};

} // namespace engine
