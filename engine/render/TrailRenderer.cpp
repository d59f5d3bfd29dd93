/*
 * Each late frame drops the marks that have outlived the lifetime, draws the line from the object
 * through the rest, and lays a new mark once the object is far enough from the last.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type)
{
    type.Field("lifetime", &TrailRenderer::lifetime).Field("spacing", &TrailRenderer::spacing);
}

void TrailRenderer::OnDisabled()
{
    LineRenderer::OnDisabled();
    m_marks.clear();
    SetPoints({});
}

void TrailRenderer::OnLateFrame()
{
    const Vec3 head = GetTransform().Position();
    // The oldest mark is at the back, so the first one young enough ends the search.
    while (!m_marks.empty() && Time::Now() - m_marks.back().time > lifetime)
        m_marks.pop_back();

    // The line starts at the object itself, so it stays attached between marks; a mark at that
    // very place would add a segment without length.
    std::vector<Vec3> points{head};
    for (const Mark& mark : m_marks)
        if (mark.position != head)
            points.push_back(mark.position);
    SetPoints(std::move(points));

    if (m_marks.empty() || glm::distance(m_marks.front().position, head) >= spacing)
        m_marks.push_front({head, Time::Now()});
}

} // namespace engine
