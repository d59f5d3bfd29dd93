/*
 * Draws a line through its points as a strip of quads turned towards the camera, with width and
 * colour blended from start to end. EnqueueVisible lets only lines of two or more points into the
 * queue, and Draw depends on that.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Field("points", &LineRenderer::m_points)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

Bounds LineRenderer::WorldBounds() const
{
    const Vec3 first = m_points.empty() ? GetTransform().Position() : m_points.front();
    // Half of the wider end covers the line at every point, whichever way it turns.
    const float margin = std::max(width.x, width.y) / 2;
    Bounds bounds{first, first};
    for (const Vec3& point : m_points)
        bounds = bounds.Joined({point - margin, point + margin});
    return bounds;
}

void LineRenderer::EnqueueVisible(DrawQueue& queue, float depth)
{
    if (m_points.size() > 1)
        queue.Add(*this, {Stage::Transparent, SortingOrder(), depth});
}

void LineRenderer::Draw(const View& view)
{
    const std::size_t last = m_points.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        // The second of five points is at 0.25, so widths 2 and 4 give 2.5 there. A single point
        // would divide by zero.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // An inner point takes its direction from both neighbours, so the quads on either side
        // share the same edge and leave no gap.
        const Vec3 heading = m_points[std::min(i + 1, last)] - m_points[i == 0 ? 0 : i - 1];
        const Vec3 sight = view.camera.IsOrthographic() ? view.forward : m_points[i] - view.position;
        const Vec3 across = Normalized(glm::cross(sight, heading)) * Lerp(width.x, width.y, along);
        return Vertex{m_points[i] + across * (side - 0.5f),
                      Axis::Up,
                      {along, side},
                      Pixel::From(Lerp(startColor, endColor, along))};
    };
    QuadBatch quads;
    for (std::size_t i = 0; i < last; ++i)
        quads.Add({edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
    quads.Draw(view, FirstMaterial());
}

} // namespace engine
