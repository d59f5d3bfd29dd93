/*
 * Works out where the scenery keeps the sun off the ground and stores the result as the recipe's
 * texture. It goes in two passes that must not be mixed: first the lit triangles are entered into
 * the beam grid, then each texel's point on the ground is compared with what its beam met. The
 * answers, 0 or 1, are blurred into colours. Ground vertices get their texture places from the
 * same extent that the texels are spread over, so both line up.
 */
#include "tools/content/map/GroundShade.h"

namespace tools {

namespace {

constexpr int Side = 512;
constexpr int BlurRadius = 1;
// The ground is entered into the grid too, so a point must lie more than this below the top of its
// beam, or flat ground would shade itself.
constexpr float Bias = 0.12f;
constexpr Color ShadowColor{0.72f, 0.75f, 0.88f};

// A value for each texel of the ground, seen from above.
struct Grid {
    std::vector<float> cells = std::vector<float>(Side * Side);

    // Cells beyond the border give the nearest one inside, which lets the blur and slanted beams
    // ask past the edge.
    float& At(IVec2 cell)
    {
        cell = glm::clamp(cell, 0, Side - 1);
        return cells[cell.y * Side + cell.x];
    }
};

// The height of the highest thing on each sunbeam, by where the beam meets height 0.
class Sunbeams {
public:
    Sunbeams(const Bounds& extent, const Vec3& direction) : m_extent(extent), m_direction(direction) {}

    Vec2 ToUv(const Vec3& point) const
    {
        const Vec3 fraction = (point - m_extent.min) / m_extent.Size();
        return {fraction.x, fraction.z};
    }

    // Walks the texels around the triangle and weighs its corners at each centre. With heights 0,
    // 4 and 2 at a, b and c, the weights 0.25 and 0.5 give 0 + 1 + 1 = 2.
    void Block(const Vec3& a, const Vec3& b, const Vec3& c)
    {
        const Vec2 origin = ToTexels(a);
        const glm::mat2 edges(ToTexels(b) - origin, ToTexels(c) - origin);
        // A triangle seen edge-on along the beams covers no texels, and its matrix has no usable
        // inverse.
        if (std::abs(glm::determinant(edges)) < 1e-4f)
            return;
        const glm::mat2 toWeights = glm::inverse(edges);
        const auto limit = [](Vec2 texel) { return IVec2(glm::clamp(texel, 0.0f, Side - 1.0f)); };
        const IVec2 first = limit(origin + glm::min(glm::min(edges[0], edges[1]), 0.0f));
        const IVec2 last = limit(origin + glm::max(glm::max(edges[0], edges[1]), 0.0f));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 weights = toWeights * (Vec2(x, y) + 0.5f - origin);
                float& height = m_heights.At({x, y});
                if (weights.x >= 0 && weights.y >= 0 && weights.x + weights.y <= 1)
                    height = std::max(height, a.y + weights.x * (b.y - a.y) + weights.y * (c.y - a.y));
            }
        }
    }

    bool IsShaded(const Vec3& point) { return m_heights.At(ToTexels(point)) > point.y + Bias; }

private:
    Vec2 ToTexels(const Vec3& point) const
    {
        // Slides the point along the beam to height 0. For the direction (0.5, -1, 0), the point
        // (3, 2, 0) lands at (4, 0, 0), as does everything else on that beam.
        return ToUv(point - m_direction * (point.y / m_direction.y)) * float(Side);
    }

    Bounds m_extent;
    Vec3 m_direction;
    Grid m_heights;
};

// Takes the first light that points downwards; ToTexels divides by that y, so it must not be 0.
std::optional<Vec3> SunDirection(const Recipe& recipe)
{
    for (const RecipeNode& node : recipe.nodes)
        for (const ComponentData& component : node.object.components)
            if (const Vec3 direction = node.toModel[2]; component.type == "Light" && direction.y < 0)
                return direction;
    return std::nullopt;
}

Bitmap Soften(Grid& shade)
{
    constexpr int Samples = (2 * BlurRadius + 1) * (2 * BlurRadius + 1);
    Bitmap bitmap({Side, Side});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            float sum = 0;
            for (int dy = -BlurRadius; dy <= BlurRadius; ++dy)
                for (int dx = -BlurRadius; dx <= BlurRadius; ++dx)
                    sum += shade.At({x + dx, y + dy});
            bitmap.At(x, y) = Pixel::From(Lerp(Color::White, ShadowColor, sum / Samples));
        }
    }
    return bitmap;
}

} // namespace

void ShadeGround(Recipe& recipe, const Solids& solids)
{
    const std::optional<Vec3> sun = SunDirection(recipe);
    const Bounds& extent = solids.Extent();
    // Ground without area would make ToUv divide by zero.
    if (!sun || extent.Size().x * extent.Size().z == 0)
        return;

    Sunbeams beams(extent, *sun);
    for (RecipeNode& node : recipe.nodes) {
        if (!node.surfaces.contains(Surface::Lit))
            continue;
        std::vector<Vertex>& vertices = node.surfaces[Surface::Lit];
        const auto world = [&](std::size_t i) { return Vec3(node.toModel * Vec4(vertices[i].position, 1)); };
        for (std::size_t i = 0; i < vertices.size(); i += 3)
            beams.Block(world(i), world(i + 1), world(i + 2));
        if (node.IsGround()) {
            for (std::size_t i = 0; i < vertices.size(); ++i)
                vertices[i].uv = beams.ToUv(world(i));
            node.surfaces[Surface::Textured] = std::move(vertices);
            // Erased last, because vertices refers to this entry.
            node.surfaces.erase(Surface::Lit);
        }
    }

    Grid shade;
    // Asks at the middle of each texel. Where there is no ground the cell stays 0, which is
    // unshaded.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (const auto point =
                    solids.OnGround(extent.min + extent.Size() * (Vec3(x, 0, y) + 0.5f) / float(Side)))
                shade.At({x, y}) = beams.IsShaded(*point) ? 1 : 0;
    recipe.texture = Soften(shade);
}

} // namespace tools
