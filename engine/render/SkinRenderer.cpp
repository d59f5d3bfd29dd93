/*
 * Bends a mesh on the CPU to follow its bones and queues the result for drawing. EnqueueVisible
 * calls Bend, which multiplies each bind pose by its bone's matrix, moves a copy of the vertices
 * into world space and puts it in m_bent. m_bentBy keeps the matrices last used, so an unchanged
 * pose costs no upload. WorldBounds joins the moved bounds of the joints instead, and so needs no
 * bent vertices.
 */
#include "engine/render/SkinRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

Mat4 Blended(const std::vector<Mat4>& matrices, const glm::ivec4& joints, const Vec4& weights)
{
    Mat4 sum(0);
    // A joint of zero weight is skipped before its index is used to look up a matrix.
    for (int k = 0; k < Vec4::length(); ++k)
        if (weights[k] != 0)
            sum += matrices[joints[k]] * weights[k];
    return sum;
}

void Move(Vertex& vertex, const Mat4& matrix)
{
    const glm::mat3 axes(matrix);
    vertex.position = axes * vertex.position + Vec3(matrix[3]);
    vertex.normal = axes * vertex.normal;
}

} // namespace

void SkinRenderer::Describe(TypeBuilder<SkinRenderer>& type)
{
    type.Field("mesh", &SkinRenderer::m_mesh).Field("bones", &SkinRenderer::m_bones);
}

void SkinRenderer::SetSkin(std::shared_ptr<Mesh> mesh, std::vector<Handle<Transform>> bones)
{
    m_mesh = std::move(mesh);
    m_bones = std::move(bones);
    // Empty makes the next Bend upload vertices and indices anew, even where the new skin yields
    // the same matrices as the old.
    m_bentBy.clear();
}

const Mat4& SkinRenderer::BoneToWorld(std::size_t joint) const
{
    // A joint past the end of the bones, or whose handle is empty, follows the renderer's own
    // transform.
    return (joint < m_bones.size() && m_bones[joint] ? *m_bones[joint] : GetTransform()).LocalToWorld();
}

Bounds SkinRenderer::WorldBounds() const
{
    std::optional<Bounds> whole;
    for (std::size_t joint = 0; m_mesh && joint < m_mesh->JointBounds().size(); ++joint) {
        if (const std::optional<Bounds>& local = m_mesh->JointBounds()[joint]) {
            const Bounds moved = local->Transformed(BoneToWorld(joint));
            // The first box is joined with itself, which starts the union without a special case.
            whole = whole.value_or(moved).Joined(moved);
        }
    }
    return whole.value_or(Bounds{GetTransform().Position(), GetTransform().Position()});
}

// Done here rather than in a shader: it sets no limit on the bones, and is the faster way in software.
void SkinRenderer::Bend()
{
    const MeshData& data = m_mesh->Data();
    std::vector<Mat4> matrices = data.bindPoses;
    // The bind pose applies first, taking a vertex into its bone's space; the bone then takes it
    // to the world.
    for (std::size_t joint = 0; joint < matrices.size(); ++joint)
        matrices[joint] = BoneToWorld(joint) * matrices[joint];
    if (matrices == m_bentBy)
        return;

    std::vector<Vertex> vertices = m_mesh->Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (data.weights[i].x == 1)
            Move(vertices[i], matrices[data.joints[i].x]);
        else
            Move(vertices[i], Blended(matrices, data.joints[i], data.weights[i]));
    }
    // The indices stay the same from pose to pose, so after the first upload only the vertices are
    // replaced.
    if (m_bentBy.empty())
        m_bent.Upload(vertices, data.indices);
    else
        m_bent.ReplaceVertices(std::as_bytes(std::span(vertices)));
    m_bentBy = std::move(matrices);
}

void SkinRenderer::EnqueueVisible(DrawQueue& queue, float depth)
{
    if (!m_mesh || m_mesh->Data().joints.empty())
        return;
    Bend();
    for (std::size_t i = 0; i < Materials().size(); ++i)
        queue.AddMesh({&m_bent, m_mesh->PartFor(i), Materials()[i].get(), nullptr}, SortingOrder(), depth);
}

} // namespace engine
