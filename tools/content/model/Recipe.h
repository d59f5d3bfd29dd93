#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/base/Color.h"
#include "engine/render/Bitmap.h"
#include "tools/content/model/RecipeElement.h"

#include <array>

namespace tools {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Color color;
    Vec2 uv{0};
    // An index into the recipe's bones.
    int bone = 0;
};

enum class Surface { Lit, Textured, Glowing, Translucent };

// One object of a model or a map.
struct RecipeNode {
    ObjectData object;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Mat4 toModel{1};
    // Three vertices for each triangle.
    std::map<Surface, std::vector<Vertex>> surfaces;
    // Boxes that cannot be walked through.
    std::vector<Bounds> solids;
    bool skinned = false;

    bool IsGround() const { return object.layer == "Terrain"; }
    // Of its own triangles, in its own space.
    std::optional<Bounds> LocalBounds() const;
};

// An element that means something to the compiler of a model or a map alone, at one of its places.
struct RecipeMark {
    RecipeElement element;
    Vec3 position;
    Quat rotation;
};

struct Recipe {
    // The root comes first, and parents before their children.
    std::vector<RecipeNode> nodes;
    std::vector<int> bones;
    std::vector<RecipeMark> marks;

    struct Clip {
        std::string name;
        // Each with the node that it moves.
        std::vector<std::pair<int, ModelTrack>> tracks;
    };

    std::vector<Clip> clips;
    // For the textured surfaces.
    Bitmap texture;

    int AddNode(std::string name, int parent, const Vec3& position = Vec3(0),
                const Quat& rotation = {1, 0, 0, 0}, const Vec3& scale = Vec3(1));
    // Of everything that is not inside an inactive object.
    Bounds ShownBounds() const;
};

std::optional<Bounds> BoundsOf(std::span<const Vertex> vertices);
// As a component's field.
std::string FormatField(const Vec3& vector);
void AddBoxCollider(ObjectData& object, const Bounds& box);

} // namespace tools
