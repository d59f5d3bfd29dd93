#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

// Material i draws part i of the mesh. Each material beyond the parts draws the whole mesh again.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    Bounds WorldBounds() const override;

protected:
    void EnqueueVisible(DrawQueue& queue, float depth) override;

private:
    friend class StaticGeometry;

    // Where the parts lie in a mesh shared with the neighbours. Good while the object stays where it was.
    struct Merged {
        std::shared_ptr<Mesh> mesh;
        std::vector<MeshPart> parts;
        Mat4 pose;
    };

    std::shared_ptr<Mesh> m_mesh;
    std::optional<Merged> m_merged;
    mutable Bounds m_bounds{};
    mutable std::optional<std::uint32_t> m_boundsVersion;
};

} // namespace engine
