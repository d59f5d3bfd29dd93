/*
 * Collects what one camera sees, sorts it and draws it. Drawables and meshes become items under
 * one sort key, while shadows gather in a batch of their own that is drawn between the stages
 * before and after them. MeshPainter holds back the latest mesh to join it with the next, so it
 * must be finished before a drawable draws and at the end of a run.
 */
#include "engine/render/DrawQueue.h"

#include "engine/render/DrawKit.h"
#include "engine/render/Drawable.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

namespace {

constexpr Color ShadowColor = Color::FromBytes(24, 22, 56);

// Draws meshes with as few calls and changes of material as their order allows.
class MeshPainter {
public:
    explicit MeshPainter(const View& view) : m_view(view) {}

    void Paint(const MeshDraw& draw)
    {
        // Indices 0 to 29 followed by 30 to 41 of the same buffer become one call for 42.
        if (Continues(draw)) {
            m_waiting->part.count += draw.part.count;
            return;
        }
        DrawWaiting();
        m_waiting = draw;
    }

    // Before anyone else draws.
    void Finish()
    {
        DrawWaiting();
        // The next drawable may leave another program and state behind, so the next mesh has to
        // call Begin again.
        m_material = nullptr;
    }

private:
    bool Continues(const MeshDraw& draw) const
    {
        // Transforms are compared by address: two equal matrices in different places do not join,
        // while two meshes in world space, both null, can.
        return m_waiting && m_waiting->geometry == draw.geometry && m_waiting->toWorld == draw.toWorld &&
               m_waiting->part.first + m_waiting->part.count == draw.part.first &&
               m_waiting->material->LooksLike(*draw.material);
    }

    void DrawWaiting()
    {
        if (!m_waiting)
            return;
        const MeshDraw draw = *std::exchange(m_waiting, std::nullopt);
        const Mat4 toWorld = draw.toWorld ? *draw.toWorld : Mat4(1);
        const bool mirrored = Mirrors(toWorld);
        // Mirroring is part of the test because it changes which side Begin culls.
        if (!m_material || !m_material->LooksLike(*draw.material) || mirrored != m_mirrored) {
            m_program = &DrawKit::Get().Begin(*draw.material, 0, {.view = &m_view, .mirrored = mirrored});
            m_material = draw.material;
            m_mirrored = mirrored;
        }
        // Begin set these for world space, and they differ between meshes that share a material,
        // so they are set for each draw.
        m_program->Set("toClip", m_view.worldToClip * toWorld);
        m_program->Set("normalToWorld", Mat4(NormalMatrix(toWorld)));
        draw.geometry->Draw(draw.part.first, draw.part.count);
    }

    const View& m_view;
    std::optional<MeshDraw> m_waiting;
    const Material* m_material = nullptr;
    Program* m_program = nullptr;
    bool m_mirrored = false;
};

} // namespace

void DrawQueue::Add(Drawable& drawable, const DrawOrder& order)
{
    m_items.push_back({order, &drawable, {}});
}

void DrawQueue::AddMesh(const MeshDraw& draw, int sortingOrder, float depth)
{
    // A solid mesh that was given an order takes its turn among canvases and particles.
    const Stage stage = sortingOrder != 0 ? Stage::Transparent : draw.material->GetShader().stage;
    m_items.push_back({{stage, sortingOrder, depth}, nullptr, draw});
}

void DrawQueue::AddShadow(const Vec3& center, const Vec3& across, const Vec3& along, float opacity)
{
    m_shadows.Add(center, across, along, ShadowColor.WithAlpha(opacity));
}

bool DrawQueue::Precedes(const Item& a, const Item& b)
{
    // Solid things go from near to far, so that what they hide costs little; merged ones in their mesh's
    // order.
    const auto key = [](const Item& item) {
        const auto& [stage, sortingOrder, depth] = item.order;
        const bool solid = stage == Stage::Opaque;
        // NaN compares false with everything and would break the ordering that the sort relies on,
        // so it counts as 0. At depths 3 and 8, solid items rank 3 and 8, near first; transparent
        // ones rank -3 and -8, far first.
        const float rank = std::isnan(depth) ? 0 : (solid ? depth : -depth);
        return std::tuple(stage, sortingOrder, rank, solid ? item.mesh.part.first : 0);
    };
    return key(a) < key(b);
}

void DrawQueue::Draw()
{
    std::ranges::stable_sort(m_items, Precedes);
    // The search halves the list, which works only because the stage is the first part of the sort
    // key.
    const auto afterShadows = std::ranges::partition_point(
        m_items, [](const Item& item) { return item.order.stage < Stage::Shadows; });
    DrawItems({m_items.begin(), afterShadows});
    m_shadows.Draw(m_view, nullptr, DrawKit::Get().ShapeTexture(ParticleShape::Puff));
    DrawItems({afterShadows, m_items.end()});
}

void DrawQueue::DrawItems(std::span<const Item> items) const
{
    MeshPainter painter(m_view);
    for (const Item& item : items) {
        if (item.drawable) {
            painter.Finish();
            item.drawable->Draw(m_view);
        } else {
            painter.Paint(item.mesh);
        }
    }
    painter.Finish();
}

} // namespace engine
