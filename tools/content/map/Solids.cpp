/*
 * Answers where the ground is and whether someone can walk across it, from a copy of the recipe's
 * boxes. Near first picks candidates by their upright world bounds, then Covers tests them exactly
 * in each box's own space. Changes made to the recipe after construction are not seen.
 */
#include "tools/content/map/Solids.h"

#include "engine/render/Mesh.h"

namespace tools {

namespace {

constexpr float StepHeight = 0.29f;
constexpr float BodyHeight = 1.3f;
constexpr float Stride = 0.1f;

bool OverlapsFromAbove(const Bounds& a, const Bounds& b, float margin)
{
    return a.min.x <= b.max.x + margin && b.min.x <= a.max.x + margin && a.min.z <= b.max.z + margin &&
           b.min.z <= a.max.z + margin;
}

} // namespace

// Height plays no part, so callers compare that themselves. Working in the box's space keeps
// turned boxes exact.
bool Solids::Solid::Covers(const Vec3& point, float margin) const
{
    const Vec3 inside = toLocal * Vec4(point, 1);
    return OverlapsFromAbove(local, {inside, inside}, margin);
}

Solids::Solids(const Recipe& recipe)
{
    for (const RecipeNode& node : recipe.nodes) {
        for (const Bounds& box : node.solids) {
            const Bounds world = box.Transformed(node.toModel);
            m_solids.push_back({box, node.toModel, glm::inverse(node.toModel), world, node.IsGround()});
            // Starts from an empty box at the origin, so without ground the extent has no size.
            if (node.IsGround())
                m_extent = m_extent.Joined(world);
        }
    }
}

std::optional<Vec3> Solids::OnGround(const Vec3& point) const
{
    const std::optional<float> height = Height(Near(point, point, 0), point);
    return height ? std::optional(Vec3(point.x, *height, point.z)) : std::nullopt;
}

bool Solids::CanWalk(const Vec3& from, const Vec3& to, float clearance) const
{
    const std::vector<const Solid*> nearby = Near(from, to, clearance);
    // The extra stride keeps each no longer than Stride and avoids dividing by zero when both ends
    // are the same, which is how callers test standing room.
    const int strides = Saturate<int>(glm::distance(from, to) / Stride) + 1;
    float feet = from.y;
    for (int stride = 0; stride <= strides; ++stride) {
        const Vec3 point = Lerp(from, to, float(stride) / float(strides));
        const std::optional<float> height = Height(nearby, point);
        // Each height is compared with the last one, so steps of 0.25 can be climbed one after
        // another, but a single rise of 0.5 cannot.
        if (!height || std::abs(*height - feet) > StepHeight)
            return false;
        feet = *height;
        for (const Solid* solid : nearby) {
            // Ground may rise a step beside the walker; anything else blocks as soon as it stands
            // above the feet. A box that begins 1.3 or more above them is walked under.
            const float climbable = solid->ground ? StepHeight : 0;
            if (solid->world.max.y > feet + climbable && solid->world.min.y < feet + BodyHeight &&
                solid->Covers(point, clearance))
                return false;
        }
    }
    return true;
}

std::vector<Vec3> Solids::Triangles() const
{
    const std::shared_ptr<Mesh> cube = Mesh::Cube();
    std::vector<Vec3> corners;
    for (const Solid& solid : m_solids)
        for (const std::uint32_t index : cube->Indices())
            corners.emplace_back(
                solid.toWorld *
                Vec4(solid.local.Center() + solid.local.Size() * cube->Positions()[index], 1));
    return corners;
}

// The pointers lead into m_solids, which does not change after construction.
std::vector<const Solids::Solid*> Solids::Near(const Vec3& from, const Vec3& to, float margin) const
{
    const Bounds area{glm::min(from, to), glm::max(from, to)};
    std::vector<const Solid*> nearby;
    for (const Solid& solid : m_solids)
        if (OverlapsFromAbove(solid.world, area, margin))
            nearby.push_back(&solid);
    return nearby;
}

// The highest top wins where ground overlaps: 0 and 0.5 give 0.5.
std::optional<float> Solids::Height(std::span<const Solid* const> solids, const Vec3& point)
{
    std::optional<float> height;
    for (const Solid* solid : solids)
        if (solid->ground && solid->Covers(point, 0))
            height = std::max(height.value_or(solid->world.max.y), solid->world.max.y);
    return height;
}

} // namespace tools
