/*
 * Builds the node tree of a recipe and measures it. Each node's matrix to model space is worked
 * out once, when it is added, and the bounds rely on it. Empty geometry is kept apart from a box
 * of no size by an optional that stays unset.
 */
#include "tools/content/model/Recipe.h"

#include <fmt/format.h>

namespace tools {

namespace {

void Include(std::optional<Bounds>& total, const Bounds& more)
{
    // The first box is taken as it is. Starting from a zero box would draw the origin into every
    // result.
    total = total ? total->Joined(more) : more;
}

} // namespace

std::optional<Bounds> RecipeNode::LocalBounds() const
{
    std::optional<Bounds> total;
    for (const auto& [surface, vertices] : surfaces)
        if (const std::optional<Bounds> bounds = BoundsOf(vertices))
            Include(total, *bounds);
    return total;
}

// The parent must already be in the recipe, or be -1 for the root. Adding may move the nodes in
// memory, so references to them do not outlast this call.
int Recipe::AddNode(std::string name, int parent, const Vec3& position, const Quat& rotation,
                    const Vec3& scale)
{
    RecipeNode node;
    node.object.name = std::move(name);
    node.object.parent = parent;
    node.position = position;
    node.rotation = rotation;
    node.scale = scale;
    node.toModel = (parent < 0 ? Mat4(1) : nodes[parent].toModel) * Compose(position, rotation, scale);
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

Bounds Recipe::ShownBounds() const
{
    std::optional<Bounds> total;
    std::vector<bool> shown;
    for (const RecipeNode& node : nodes) {
        // One inactive object hides all that is below it. Looking up the parent's entry works
        // because parents come first.
        shown.push_back(node.object.active && (node.object.parent < 0 || shown[node.object.parent]));
        if (const std::optional<Bounds> bounds = node.LocalBounds(); bounds && shown.back())
            Include(total, bounds->Transformed(node.toModel));
    }
    // A recipe that shows no triangles gets a box of no size at the origin.
    return total.value_or(Bounds{Vec3(0), Vec3(0)});
}

std::optional<Bounds> BoundsOf(std::span<const Vertex> vertices)
{
    std::optional<Bounds> total;
    for (const Vertex& vertex : vertices)
        Include(total, {vertex.position, vertex.position});
    return total;
}

std::string FormatField(const Vec3& vector)
{
    return fmt::format("{:.3f} {:.3f} {:.3f}", vector.x, vector.y, vector.z);
}

void AddBoxCollider(ObjectData& object, const Bounds& box)
{
    ComponentData& collider = object.GetComponent("BoxCollider");
    collider.Set("center", FormatField(box.Center()));
    collider.Set("size", FormatField(box.Size()));
}

} // namespace tools
