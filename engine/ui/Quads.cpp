/*
 * Collects the quads of one graphic in drawing order. Both rectangle forms of Add end in
 * Add(Quad), so the alpha test there covers them too.
 */
#include "engine/ui/Quads.h"

#include "engine/ui/PlaneMap.h"

namespace engine {

Quad Quad::Over(const Rect& area, const Rect& uv, const Color& color, std::shared_ptr<Texture> texture)
{
    const std::array<Vec2, 4> positions = CornersOf(area);
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    Quad quad{{}, color, std::move(texture)};
    // CornersOf lists both rectangles in the same order, which pairs each position with its own
    // uv.
    for (std::size_t i = 0; i < positions.size(); ++i)
        quad.corners[i] = {positions[i], uvs[i]};
    return quad;
}

void Quads::Add(std::shared_ptr<Texture> texture, const Rect& area, const Rect& uv, const Color& color)
{
    if (HasArea(area))
        Add(Quad::Over(area, uv, color, std::move(texture)));
}

void Quads::Add(Quad quad)
{
    if (quad.color.a > 0)
        m_quads.push_back(std::move(quad));
}

void Quads::Clear()
{
    m_quads.clear();
    // Snapping lasts only until the next Clear, so it must be asked for again after it.
    m_snapped = false;
}

} // namespace engine
