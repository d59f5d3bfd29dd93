/*
 * Turns a map document into a scene bundle, and into a warehouse and a plan as well if the map has
 * an id. All steps change or read one recipe: marks become nodes for props and fences, their boxes
 * become colliders, and only then is Solids made, as a snapshot that shading, navigation and the
 * plan share. The scene is written once nothing changes the recipe any more.
 */
#include "tools/content/map/MapCompiler.h"

#include "engine/base/Strings.h"
#include "engine/nav/NavMesh.h"
#include "tools/content/map/GroundLayers.h"
#include "tools/content/map/GroundShade.h"
#include "tools/content/map/MapDocuments.h"
#include "tools/content/model/Finishing.h"
#include "tools/content/model/GltfWriter.h"
#include "tools/content/model/ModelCompiler.h"

#include <fmt/format.h>

#include <numeric>

namespace tools {

namespace {

// Props without a name of their own are numbered below an object named as their model, which is where a
// server's list of removed props looks for them: "Barrel/Barrel_3".
class PropPlacer {
public:
    // The ground is recorded before the first prop is added, so props are never lifted onto each
    // other.
    explicit PropPlacer(MapRecipe& map) : m_map(map), m_ground(map.recipe) {}

    void Place(const RecipeMark& mark)
    {
        const RecipeElement& model = m_map.book.Find(mark.element, "model");
        Vec3 position = mark.position;
        // Only ever lifts: over ground at 0.5, a mark at 0 rises to 0.5 and one at 2 stays. Beyond
        // the ground the mark keeps its height.
        position.y = std::max(position.y, m_ground.OnGround(position).value_or(position).y);

        std::string name = mark.element.Text("name");
        int parent = 0;
        Kind& kind = KindOf(model);
        if (name.empty()) {
            // The group is made for the first unnamed prop, so a model whose props all have names
            // leaves no empty object behind.
            if (kind.count == 0)
                kind.group = m_map.recipe.AddNode(model.Text("name"), 0);
            name = fmt::format("{}_{}", model.Text("name"), ++kind.count);
            parent = kind.group;
        }
        RecipeNode& node = m_map.recipe.nodes[m_map.recipe.AddNode(name, parent, position, mark.rotation)];
        node.object.from = ModelReference(model);
        node.object.layer = mark.element.Text("layer");
        // Only disguises get a box here, which AddColliders later turns into a collider and Solids
        // treats as an obstacle.
        if (model.Kind() == "disguise")
            node.solids.push_back(kind.bounds);
    }

    std::vector<std::string> References() const
    {
        std::vector<std::string> references;
        for (const auto& [reference, kind] : m_kinds)
            references.push_back(reference);
        return references;
    }

private:
    struct Kind {
        Bounds bounds;
        int group = 0;
        int count = 0;
    };

    Kind& KindOf(const RecipeElement& model)
    {
        // The bounds are worked out once for each model, however often it is placed.
        const auto [entry, added] = m_kinds.try_emplace(ModelReference(model));
        if (added)
            entry->second.bounds = ModelBounds(m_map.book, model);
        return entry->second;
    }

    MapRecipe& m_map;
    Solids m_ground;
    std::map<std::string, Kind> m_kinds;
};

// Invisible walls, too high to jump, around a rectangle.
void AddFence(Recipe& recipe, const RecipeMark& mark)
{
    constexpr float Height = 12;
    constexpr float Thickness = 1;
    const Vec2 half = Vec2(mark.element.Size("size")) / 2.0f;
    const Vec3 inner(half.x, 0, half.y);
    const Vec3 outer = inner + Vec3(Thickness, Height, Thickness);
    RecipeNode& fence = recipe.nodes[recipe.AddNode("Fence", 0, mark.position, mark.rotation)];
    fence.object.layer = "AirWall";
    fence.solids = {{{inner.x, 0, -outer.z}, outer},
                    {{-outer.x, 0, inner.z}, outer},
                    {{-outer.x, 0, -outer.z}, {-inner.x, Height, outer.z}},
                    {{-outer.x, 0, -outer.z}, {outer.x, Height, -inner.z}}};
}

void EmitNavigation(Job& job, const std::string& bundle, Recipe& recipe, const Solids& solids)
{
    constexpr const char* AssetName = "navigation";
    const std::vector<Vec3> corners = solids.Triangles();
    if (corners.empty())
        return;
    std::vector<std::uint32_t> indices(corners.size());
    // No corners are shared between triangles, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0);
    job.Emit(bundle, AssetName, NavMesh::Format, NavMesh::Bake(corners, indices));
    // The root must name the mesh before the recipe is written to the scene.
    recipe.nodes[0].object.GetComponent("NavSurface").Set("mesh", AssetName);
}

} // namespace

void CompileMap(Job& job)
{
    MapRecipe map(job, job.Source());
    Recipe& recipe = map.recipe;
    PropPlacer props(map);
    for (const RecipeMark& mark : recipe.marks) {
        if (mark.element.Kind() == "prop")
            props.Place(mark);
        else if (mark.element.Kind() == "fence")
            AddFence(recipe, mark);
    }
    // Has to come before Solids, which would otherwise miss the margins added around tall boxes.
    AddColliders(recipe);
    const Solids solids(recipe);
    CutHiddenGround(recipe);
    ShadeGround(recipe, solids);
    ShadeFeet(recipe);
    recipe.nodes[0].object.GetComponent("StaticGeometry");

    const std::string bundle = fmt::format("scenes/scene_{}.bundle", ToLower(map.Name()));
    EmitNavigation(job, bundle, recipe, solids);
    job.Emit(bundle, map.Name(), Model::Format, WriteGltf(recipe), props.References());
    if (map.root.Has("id")) {
        EmitWarehouse(job, map);
        EmitPlan(job, map, solids);
    }
}

} // namespace tools
