/*
 * Finishes a recipe in place: darkens what is near the ground, moves vertex colours into a
 * texture, and turns boxes into colliders. The passes do not call each other. AddColliders also
 * spreads a node's boxes over children, so that afterwards each node holds at most one.
 */
#include "tools/content/model/Finishing.h"

#include <algorithm>

namespace tools {

namespace {

constexpr float FootShade = 0.84f;
constexpr float FootHeight = 0.7f;

constexpr float EyeLevel = 1.3f;
constexpr Vec3 EyeMargin{0.27f, 0, 0.27f};

float Volume(const Bounds& box)
{
    return box.Size().x * box.Size().y * box.Size().z;
}

void AddChildCollider(Recipe& recipe, int parent, const char* name, std::string layer, const Bounds& box)
{
    RecipeNode& child = recipe.nodes[recipe.AddNode(name, parent)];
    child.object.layer = std::move(layer);
    child.solids = {box};
    AddBoxCollider(child.object, box);
}

} // namespace

void ShadeFeet(Recipe& recipe)
{
    for (RecipeNode& node : recipe.nodes) {
        for (auto& [surface, vertices] : node.surfaces) {
            if (surface != Surface::Lit && surface != Surface::Textured)
                continue;
            for (Vertex& vertex : vertices) {
                const float height = (node.toModel * Vec4(vertex.position, 1)).y;
                // Upright faces go from 0.84 at height 0 through 0.92 at 0.35 to full light at
                // 0.7. Faces that point straight up have full light even at 0, so floors are not
                // darkened.
                const float light =
                    Lerp(FootShade, 1.0f, height / FootHeight + std::max(vertex.normal.y, 0.0f));
                vertex.color = vertex.color * Color{light, light, light};
            }
        }
    }
}

// Gives each distinct colour one pixel in a single row. It replaces recipe.texture, as ShadeGround
// does, so one recipe cannot keep the results of both.
void MoveColorsToTexture(Recipe& recipe)
{
    std::vector<Color> swatches;
    for (RecipeNode& node : recipe.nodes)
        if (node.surfaces.contains(Surface::Lit))
            for (const Vertex& vertex : node.surfaces[Surface::Lit])
                if (std::ranges::find(swatches, vertex.color) == swatches.end())
                    swatches.push_back(vertex.color);
    if (swatches.empty())
        return;

    recipe.texture = Bitmap({swatches.size(), 1});
    std::ranges::transform(swatches, recipe.texture.Pixels().begin(), Pixel::From);
    for (RecipeNode& node : recipe.nodes) {
        auto lit = node.surfaces.extract(Surface::Lit);
        if (!lit)
            continue;
        for (Vertex& vertex : lit.mapped()) {
            const auto swatch = float(std::ranges::find(swatches, vertex.color) - swatches.begin());
            // Aims at the middle of the pixel, where filtering does not mix in its neighbours: the
            // second of four colours lies at 1.5 / 4 = 0.375.
            vertex.uv = {(swatch + 0.5f) / float(swatches.size()), 0.5f};
            vertex.color = Color::White;
        }
        node.surfaces[Surface::Textured] = std::move(lit.mapped());
    }
}

void AddColliders(Recipe& recipe)
{
    // Counted beforehand, as the children added below already have their colliders.
    const int count = static_cast<int>(recipe.nodes.size());
    for (int index = 0; index < count; ++index) {
        // The largest goes on the object itself: what blocks the view is found by its collider.
        std::vector<Bounds> solids = recipe.nodes[index].solids;
        std::ranges::stable_sort(solids, std::greater(), Volume);
        const std::string layer = recipe.nodes[index].object.layer;
        for (const Bounds& solid : solids) {
            if (&solid == &solids.front()) {
                recipe.nodes[index].solids = {solid};
                AddBoxCollider(recipe.nodes[index].object, solid);
            } else {
                AddChildCollider(recipe, index, "Solid", layer, solid);
            }
            const bool isProp = !recipe.nodes[index].object.from.empty();
            // Tall scenery gets a wider invisible box: one of 1 by 2 by 1 gets a margin of 1.54 by
            // 2 by 1.54. Props and nodes with a layer, such as fences, go without.
            if (layer.empty() && !isProp && solid.Size().y > EyeLevel)
                AddChildCollider(recipe, index, "Margin", "AirWall",
                                 {solid.min - EyeMargin, solid.max + EyeMargin});
        }
    }
}

} // namespace tools
