/*
 * Builds and uses the matrix that carries points from a rectangle's plane to an ancestor, the
 * world or the screen. Between multiplies the local transforms on the way up, and ToScreen puts
 * the root canvas's scale and offset in front. Bounds, Apply and Invert then work in two
 * dimensions.
 */
#include "engine/ui/PlaneMap.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

std::array<Vec2, 4> CornersOf(const Rect& rect)
{
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

Rect BoxAround(std::span<const Vec2> points)
{
    // Needs at least one point, as the box starts from the first.
    Rect box{points.front(), points.front()};
    for (const Vec2& point : points)
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

Rect Intersection(const Rect& a, const Rect& b)
{
    // Spans 0 to 2 and 5 to 6 give min 5 and max 2, a width of -3 that HasArea turns down.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect)
{
    return rect.Width() > 0 && rect.Height() > 0;
}

PlaneMap PlaneMap::ToScreen(const Canvas& root)
{
    const float scale = root.PixelsPerUnit();
    PlaneMap map;
    // Moves the canvas's lower left corner to pixel 0. With a min of -400 and a scale of 2, x =
    // -400 becomes -800 + 800 = 0.
    map.m_matrix = Compose(Vec3(-root.GetRect().LocalRect().min * scale, 0), Quat(1, 0, 0, 0), Vec3(scale));
    return map;
}

PlaneMap PlaneMap::ToScreen(const Transform& transform)
{
    // Between reads positions as they are stored, so pending layout has to run first.
    Layout::Update();
    const Canvas* root = Canvas::RootOf(transform.Owner());
    PlaneMap map = Between(transform, root ? &root->GetTransform() : nullptr);
    if (root)
        map.m_matrix = ToScreen(*root).m_matrix * map.m_matrix;
    return map;
}

PlaneMap PlaneMap::Between(const Transform& transform, const Transform* ancestor)
{
    // An ancestor that is never met, null included, lets the walk run to the topmost transform,
    // which gives world space.
    if (&transform == ancestor)
        return {};
    const Transform* parent = transform.Parent();
    return (parent ? Between(*parent, ancestor) : PlaneMap()).OfChild(transform);
}

PlaneMap PlaneMap::OfChild(const Transform& child) const
{
    PlaneMap map;
    map.m_matrix = m_matrix * Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    return map;
}

PlaneMap PlaneMap::Snapped() const
{
    PlaneMap map = *this;
    // Adding a half before floor rounds to nearest: 10.4 becomes 10 and 10.5 becomes 11.
    if (m_matrix[0].y == 0 && m_matrix[1].x == 0)
        map.m_matrix[3] = glm::floor(m_matrix[3] + 0.5f);
    return map;
}

std::optional<Vec2> PlaneMap::Invert(Vec2 point) const
{
    constexpr float Degenerate = 1e-10f;
    const glm::mat2 plane(m_matrix);
    // The determinant is the factor by which area scales. It is negative for a mirrored plane,
    // hence the absolute value.
    if (std::abs(glm::determinant(plane)) > Degenerate)
        return glm::inverse(plane) * (point - Vec2(m_matrix[3]));
    return std::nullopt;
}

Rect PlaneMap::Bounds(const Rect& rect) const
{
    std::array<Vec2, 4> corners = CornersOf(rect);
    for (Vec2& corner : corners)
        corner = Apply(corner);
    return BoxAround(corners);
}

} // namespace engine
