/*
 * Collects quads as four vertices and a run of indices each, then sends them all through DrawKit's
 * scratch mesh at once.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/DrawKit.h"

#include <array>

namespace engine {

void QuadBatch::Add(const std::array<Vertex, 4>& corners)
{
    // The indices must come first, while the vertex count is still the number of this quad's first
    // corner: 0 for the first quad, 4 for the second.
    for (const std::uint32_t corner : QuadCorners)
        m_indices.push_back(static_cast<std::uint32_t>(m_vertices.size()) + corner);
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
}

void QuadBatch::Add(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color)
{
    const Pixel tint = Pixel::From(color);
    const auto corner = [&](float u, float v) {
        // Maps u and v from 0..1 to -1..1, which is why right and up are half the quad's extent.
        return Vertex{center + right * (2 * u - 1) + up * (2 * v - 1), Axis::Up, {u, v}, tint};
    };
    Add({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void QuadBatch::Draw(const View& view, const Material* material, const Texture* texture) const
{
    if (m_indices.empty())
        return;
    DrawKit& kit = DrawKit::Get();
    kit.Scratch().Upload(m_vertices, m_indices);
    kit.Begin(material ? *material : kit.Blended(), 0, {&view, texture});
    kit.Scratch().Draw(0, m_indices.size());
}

} // namespace engine
