/*
 * Queues one draw for each material and keeps the mesh's world bounds between calls. A draw uses
 * either the merged mesh, queued without a matrix, or the renderer's own mesh with its world
 * matrix. Both the merged parts and the bounds derive from the mesh, so SetMesh discards them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeRegistry.h"

#include <utility>

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Field("mesh", &MeshRenderer::m_mesh);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    m_merged.reset();
    m_boundsVersion.reset();
}

Bounds MeshRenderer::WorldBounds() const
{
    const Transform& pose = GetTransform();
    // The exchange stores the new version while returning the old. An empty one differs from every
    // number, so the first call after SetMesh always computes.
    if (const std::uint32_t version = pose.Version(); std::exchange(m_boundsVersion, version) != version)
        m_bounds = (m_mesh ? m_mesh->LocalBounds() : Bounds{}).Transformed(pose.LocalToWorld());
    return m_bounds;
}

void MeshRenderer::EnqueueVisible(DrawQueue& queue, float depth)
{
    if (!m_mesh)
        return;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // Moving back to the old pose does not restore the merged parts here.
    if (m_merged && m_merged->pose != toWorld)
        m_merged.reset();

    for (std::size_t i = 0; i < Materials().size(); ++i) {
        const Material& material = *Materials()[i];
        const Shader& shader = material.GetShader();
        if (m_merged && i < m_merged->parts.size() && shader.stage == Stage::Opaque && !shader.weldsNormals) {
            // One depth for all keeps the merged parts in a row.
            queue.AddMesh({&m_merged->mesh->Buffer(), m_merged->parts[i], &material, nullptr}, SortingOrder(),
                          std::numeric_limits<float>::max());
        } else {
            const GeometryBuffer& geometry = shader.weldsNormals ? m_mesh->WeldedBuffer() : m_mesh->Buffer();
            queue.AddMesh({&geometry, m_mesh->PartFor(i), &material, &toWorld}, SortingOrder(), depth);
        }
    }
}

} // namespace engine
