/*
 * Writes what is known about maps as text: a warehouse of disguises in XML, a plan in JSON, and a
 * list of model sizes. The warehouse and the sizes go into one shared bundle, the plan into a file
 * named by the map's id. MapRecipe::Disguises decides which disguises count in each of them, and
 * ModelBounds gives the measures. The plan depends on LayWalkways keeping the spots first and in
 * order, since spots refer to waypoints by index.
 */
#include "tools/content/map/MapDocuments.h"

#include "engine/base/Json.h"
#include "tools/content/map/Walkways.h"
#include "tools/content/model/ModelCompiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Members = Json::Members;

constexpr const char* ConfigBundle = "configbin.bundle";

struct Rarity {
    std::string_view name;
    int price;
};

// The warehouse lists its groups in this order.
constexpr std::array<Rarity, 4> Rarities{{{"N", 20}, {"R", 50}, {"SR", 120}, {"SSR", 300}}};

// Returns the entry of the table itself, not a copy, so that callers can compare addresses.
const Rarity& RarityOf(const RecipeElement& disguise)
{
    const auto found = std::ranges::find(Rarities, disguise.Require("rarity"), &Rarity::name);
    if (found == Rarities.end())
        disguise.Fail("the rarity must be N, R, SR or SSR");
    return *found;
}

std::string WarehouseItem(const RecipeBook& book, const RecipeElement& disguise)
{
    const Vec3 size = ModelBounds(book, disguise).Size();
    const float radius = std::min((size.x + size.z) / 4, size.y / 2);
    return fmt::format(R"(<Item name="{}" fmt="{}" C="{:.3f}" R="{:.3f}" H="{:.3f}"/>)",
                       disguise.Text("name"), RarityOf(disguise).price, size.y / 2, radius, size.y);
}

std::string SizeList(const std::string& scene, const RecipeBook& book, std::span<const RecipeElement> models)
{
    std::string rows;
    for (const RecipeElement& model : models) {
        const Vec3 size = ModelBounds(book, model).Size();
        rows += fmt::format(R"(<Model name="{}" height="{:.3f}" bounds="{:.3f},{:.3f},{:.3f}"/>)",
                            model.Text("name"), size.y, size.x, size.y, size.z);
    }
    // The name becomes the tag itself, so it has to be a valid XML name.
    return fmt::format("<{0}>{1}</{0}>", scene, rows);
}

// Two decimals, reckoned in double: 1.23456 becomes 1.23 without the stray digits that a float
// would bring along.
Json Rounded(float number)
{
    return std::round(number * 100.0) / 100;
}

Json ToJson(const Vec3& point)
{
    return Json::Array{Rounded(point.x), Rounded(point.y), Rounded(point.z)};
}

// True for the props that PropPlacer numbered: "Barrel_3" below "Barrel" passes, while a prop with
// a name of its own hangs below the root and normally fails.
bool IsRemovable(const Recipe& recipe, const RecipeNode& node)
{
    return !node.object.from.empty() &&
           node.object.name.starts_with(recipe.nodes[node.object.parent].object.name + "_");
}

} // namespace

void EmitWarehouse(Job& job, const MapRecipe& map)
{
    const std::string id = map.root.Require("id");
    const std::vector<RecipeElement> disguises = map.Disguises();
    std::string groups;
    // A rarity that no disguise has still gets its group, only empty.
    for (const Rarity& rarity : Rarities) {
        std::string items;
        for (const RecipeElement& disguise : disguises)
            if (&RarityOf(disguise) == &rarity)
                items += WarehouseItem(map.book, disguise);
        groups += fmt::format("<Prop_{0}>{1}</Prop_{0}>", rarity.name, items);
    }
    job.Emit(ConfigBundle, "warehouse_" + id, "text",
             fmt::format(R"(<Scene Name="{}">{}</Scene>)", id, groups));
}

void EmitPlan(Job& job, const MapRecipe& map, const Solids& solids)
{
    std::vector<RecipeMark> marks;
    Json::Array spots;
    // Copied, because the position is moved onto the ground while the map stays as it was.
    // LayWalkways needs the moved one, as a walk must start within a step of the ground.
    for (RecipeMark mark : map.recipe.marks) {
        if (mark.element.Kind() != "spot")
            continue;
        mark.position = solids.OnGround(mark.position).value_or(mark.position);
        // The number of marks so far is this spot's place among them, and so its waypoint's index;
        // the mark must be added afterwards.
        spots.emplace_back(Members{{"kind", mark.element.Require("kind")},
                                   {"waypoint", int(marks.size())},
                                   {"yaw", Rounded(ToEuler(mark.rotation).y)}});
        marks.push_back(mark);
    }

    Json::Array waypoints;
    for (const Waypoint& waypoint : LayWalkways(solids, marks))
        waypoints.emplace_back(Members{{"at", ToJson(waypoint.position)},
                                       {"links", Json::Array(waypoint.links.begin(), waypoint.links.end())}});
    Json::Array disguises;
    for (const RecipeElement& disguise : map.Disguises())
        disguises.emplace_back(disguise.Text("name"));
    Json::Array props;
    // The position is the last column of the node's matrix, so it is that in the whole map, not
    // below the parent.
    for (const RecipeNode& node : map.recipe.nodes)
        if (IsRemovable(map.recipe, node))
            props.emplace_back(Members{{"name", node.object.name}, {"at", ToJson(node.toModel[3])}});

    const Json plan = Members{{"name", map.Name()},
                              {"spots", spots},
                              {"waypoints", waypoints},
                              {"disguises", disguises},
                              {"props", props}};
    job.EmitFile(fmt::format("maps/{}.json", map.root.Require("id")), plan.Dump());
}

void CompileSceneInfo(Job& job)
{
    const RecipeBook book(job);
    std::vector<RecipeElement> roles;
    std::ranges::copy_if(book.Entries(), std::back_inserter(roles),
                         [](const RecipeElement& entry) { return entry.Kind() == "role"; });
    std::string lists = SizeList("Role", book, roles);
    for (const std::string& path : job.List("maps")) {
        if (path.ends_with(".map.xml")) {
            // Each map is read in full, since only its marks tell which disguises stand in it.
            const MapRecipe map(job, path);
            lists += SizeList(map.Name(), book, map.Disguises());
        }
    }
    job.Emit(ConfigBundle, job.Stem(), "text", fmt::format("<Root>{}</Root>", lists));
}

} // namespace tools
