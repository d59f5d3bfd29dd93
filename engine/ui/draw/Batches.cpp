/*
 * Turns a layer's items into vertices, and into batches of indices that share a texture, blend and
 * clip. Add passes an item's quads to AddQuad, which gathers neighbours of one style into a run;
 * EndRun then moves the run into a batch. Vertices stay in the order they came, and only the
 * indices are regrouped.
 */
#include "engine/ui/draw/Batches.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

// Two triangles that share the edge from corner 0 to corner 2, so the corners must run around the
// quad in order.
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr float FaintestAlpha = 0.5f / 255;

Blend BlendFor(const Texture* texture, const Color& color)
{
    if (!texture)
        return color.a >= 1 ? Blend::None : Blend::Alpha;
    return texture->IsPremultiplied() ? Blend::Premultiplied : Blend::Alpha;
}

} // namespace

Batches::Batches(const DisplayLayer& layer)
{
    const float pixelsPerUnit = layer.root->PixelsPerUnit();
    for (const DisplayItem& item : layer.items)
        if (item.graphic && item.alpha * item.graphic->Tint().a >= FaintestAlpha)
            Add(item, pixelsPerUnit);
}

void Batches::Add(const DisplayItem& item, float pixelsPerUnit)
{
    const Quads& quads = item.graphic->GetQuads(pixelsPerUnit);
    const PlaneMap toScreen = quads.IsSnapped() ? item.toScreen.Snapped() : item.toScreen;
    for (const Quad& quad : quads.All())
        AddQuad(quad, item, toScreen);
    EndRun();
}

void Batches::AddQuad(const Quad& quad, const DisplayItem& item, const PlaneMap& toScreen)
{
    std::array<Vec2, 4> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = toScreen.Apply(quad.corners[i].position);
    // The box serves only to judge visibility and overlap. The vertices keep their full extent,
    // and the batch's clip cuts them when drawn.
    const Rect box = Intersection(BoxAround(positions), item.clip);
    Color color = quad.color * item.graphic->Tint();
    color.a *= item.alpha;
    if (!HasArea(box) || color.a < FaintestAlpha)
        return;

    const Blend blend = BlendFor(quad.texture.get(), color);
    // The clip need not be compared, since Add ends the run after each item.
    if (quad.texture != m_runStyle.texture || blend != m_runStyle.blend)
        EndRun();
    if (m_runIndices.empty()) {
        m_runStyle = {quad.texture, blend, item.clip};
        m_runBox = box;
    }
    m_runBox = {glm::min(m_runBox.min, box.min), glm::max(m_runBox.max, box.max)};

    if (blend == Blend::Premultiplied)
        color = color * Color{color.a, color.a, color.a};
    const Pixel packed = Pixel::From(color);
    // The vertices are appended afterwards, so the size is still the index of this quad's first
    // corner: the third quad gets 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t index : QuadIndices)
        m_runIndices.push_back(static_cast<std::uint32_t>(m_vertices.size()) + index);
    for (std::size_t i = 0; i < positions.size(); ++i)
        m_vertices.push_back({positions[i], quad.corners[i].uv, packed});
}

// A run may join an earlier batch of its style as long as it passes nothing that it overlaps.
void Batches::EndRun()
{
    if (m_runIndices.empty())
        return;
    const auto overlaps = [this](const Rect& box) { return HasArea(Intersection(box, m_runBox)); };
    // Searches from the latest batch backwards. A run that shares its style with the first of two
    // batches joins it if it overlaps nothing in the second; otherwise it starts a third.
    const auto stop = std::find_if(m_batches.rbegin(), m_batches.rend(), [&](const Batch& batch) {
        return batch.style == m_runStyle || std::ranges::any_of(batch.boxes, overlaps);
    });
    const bool joins = stop != m_batches.rend() && stop->style == m_runStyle;
    Batch& batch = joins ? *stop : m_batches.emplace_back(Batch{m_runStyle, {}, {}});
    batch.indices.insert(batch.indices.end(), m_runIndices.begin(), m_runIndices.end());
    batch.boxes.push_back(m_runBox);
    m_runIndices.clear();
}

} // namespace engine
