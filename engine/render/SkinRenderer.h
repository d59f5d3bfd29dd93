#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A mesh that follows its bones, drawn with materials as a MeshRenderer's is. Only what is seen gets bent.
class SkinRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SkinRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    const std::vector<Handle<Transform>>& Bones() const { return m_bones; }
    // One bone for each of the mesh's bind poses.
    void SetSkin(std::shared_ptr<Mesh> mesh, std::vector<Handle<Transform>> bones);

    // Of the current pose.
    Bounds WorldBounds() const override;

protected:
    void EnqueueVisible(DrawQueue& queue, float depth) override;

private:
    const Mat4& BoneToWorld(std::size_t joint) const;
    void Bend();

    std::shared_ptr<Mesh> m_mesh;
    std::vector<Handle<Transform>> m_bones;

    // The mesh in world space, and the matrices that took it there.
    GeometryBuffer m_bent{Vertex::Layout()};
    std::vector<Mat4> m_bentBy;
};

} // namespace engine
