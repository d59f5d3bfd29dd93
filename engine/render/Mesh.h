#pragma once

#include "engine/base/Asset.h"
#include "engine/render/Vertex.h"

#include <optional>
#include <vector>

namespace engine {

// A run of indices that one material draws.
struct MeshPart {
    std::size_t first = 0;
    std::size_t count = 0;
};

struct MeshData {
    std::vector<Vec3> positions;
    // Each of these is empty or has an entry for every position. Missing normals are worked out.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Pixel> colors;
    std::vector<glm::ivec4> joints;
    std::vector<Vec4> weights;
    // Triangles, clockwise as seen from outside: cross(b - a, c - a) points outwards.
    std::vector<std::uint32_t> indices;
    // Left empty, all indices are one part.
    std::vector<MeshPart> parts;
    // For each joint, from the mesh's space to the joint's in the pose that it was bound in.
    std::vector<Mat4> bindPoses;

    // Smooth wherever triangles share a corner. The indices must be in range.
    void ComputeNormals();
};

// Triangles that never change. They reach the graphics device when first drawn.
class Mesh final : public Asset {
public:
    Mesh() : Mesh(MeshData{}) {}
    // Throws DataError when the arrays do not agree.
    explicit Mesh(MeshData data);

    // With sides of length 1 around the origin. The quad faces -z.
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Quad();

    const MeshData& Data() const { return m_data; }
    const std::vector<Vec3>& Positions() const { return m_data.positions; }
    const std::vector<std::uint32_t>& Indices() const { return m_data.indices; }
    // What a renderer's material draws: its part, or beyond the parts the whole mesh again.
    MeshPart PartFor(std::size_t materialIndex) const;
    const Bounds& LocalBounds() const { return m_bounds; }

    // For each joint, a box in its own space around the positions that it moves, if there are any.
    const std::vector<std::optional<Bounds>>& JointBounds() const { return m_jointBounds; }

    std::vector<Vertex> Vertices() const;
    const GeometryBuffer& Buffer() const;
    // With one normal for all the corners at a position, so that the surface can swell without cracks.
    const GeometryBuffer& WeldedBuffer() const;

private:
    void Validate() const;
    void Measure();

    MeshData m_data;
    Bounds m_bounds{};
    std::vector<std::optional<Bounds>> m_jointBounds;
    mutable GeometryBuffer m_buffer{Vertex::Layout()};
    mutable GeometryBuffer m_weldedBuffer{Vertex::Layout()};
};

} // namespace engine
