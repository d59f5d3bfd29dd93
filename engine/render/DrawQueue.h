#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

#include <vector>

namespace engine {

class Drawable;
class Material;

// Within a stage the lower sorting order is drawn first. Among equals, transparent things go from far to
// near, and at the same depth in the order in which they were shown.
struct DrawOrder {
    Stage stage = Stage::Transparent;
    int sortingOrder = 0;
    float depth = 0;
};

// What it points to must last until the camera has drawn.
struct MeshDraw {
    const GeometryBuffer* geometry;
    MeshPart part;
    const Material* material;
    // Null for a mesh that is in world space.
    const Mat4* toWorld;
};

// Everything that one camera is about to draw.
class DrawQueue {
public:
    explicit DrawQueue(const View& view) : m_view(view) {}

    const View& GetView() const { return m_view; }

    void Add(Drawable& drawable, const DrawOrder& order);
    void AddMesh(const MeshDraw& draw, int sortingOrder, float depth);
    // An oval with these two half axes. All shadows are drawn in one go.
    void AddShadow(const Vec3& center, const Vec3& across, const Vec3& along, float opacity);

    void Draw();

private:
    struct Item {
        DrawOrder order;
        Drawable* drawable;
        MeshDraw mesh;
    };

    static bool Precedes(const Item& a, const Item& b);
    void DrawItems(std::span<const Item> items) const;

    const View& m_view;
    std::vector<Item> m_items;
    QuadBatch m_shadows;
};

} // namespace engine
