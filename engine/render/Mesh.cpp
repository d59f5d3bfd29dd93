/*
 * Checks a mesh's arrays once, at construction, and derives everything else from them. Normals,
 * bounds and buffers are worked out with unchecked indexing, so Validate has to run before them.
 * The two buffers are filled when first asked for and then kept, which holds because the data does
 * not change after construction.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Bytes.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {

namespace {

// Normal and up must be perpendicular and of length 1, or the sides are not 1 long. For the quad,
// normal -z and up +y give right +x, so uv (0, 0) lands at (-0.5, -0.5, 0).
void AppendSquare(MeshData& data, const Vec3& center, const Vec3& normal, const Vec3& up)
{
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    const Vec3 right = glm::cross(normal, up);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        data.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
    }
    for (const std::uint32_t corner : QuadCorners)
        data.indices.push_back(first + corner);
}

void Require(bool condition, const char* otherwise)
{
    if (!condition)
        throw DataError(otherwise);
}

void Extend(std::optional<Bounds>& bounds, const Vec3& point)
{
    // The first point starts the box by itself; starting from a default box could draw in space
    // that no point reaches.
    bounds = bounds.value_or(Bounds{point, point}).Joined({point, point});
}

} // namespace

void MeshData::ComputeNormals()
{
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        // Both edges have length 1 here, so a triangle counts by the sine of its angle at a, and a
        // large one weighs no more than a small one of the same shape.
        const Vec3 normal =
            glm::cross(Normalized(positions[indices[i + 1]] - a), Normalized(positions[indices[i + 2]] - a));
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += normal;
    }
    std::ranges::transform(normals, normals.begin(), Normalized<3>);
}

Mesh::Mesh(MeshData data) : m_data(std::move(data))
{
    // Runs before Validate so that the added part is checked like the others.
    if (m_data.parts.empty())
        m_data.parts.push_back({0, m_data.indices.size()});
    Validate();
    if (m_data.normals.empty())
        m_data.ComputeNormals();
    Measure();
}

void Mesh::Validate() const
{
    const MeshData& data = m_data;
    const std::size_t count = data.positions.size();
    for (const std::size_t size :
         {data.normals.size(), data.uvs.size(), data.colors.size(), data.joints.size()})
        Require(size == 0 || size == count, "the mesh's attributes differ in length");
    Require(data.weights.size() == data.joints.size(), "the mesh's joints and weights differ in length");
    Require(std::ranges::all_of(data.positions, IsFinite), "the mesh has a position that is not finite");
    Require(data.indices.size() % 3 == 0, "the mesh's indices are not whole triangles");
    for (const std::uint32_t index : data.indices)
        Require(index < count, "the mesh has an index beyond its positions");
    // The count is compared with what is left after first, since adding the two could wrap around.
    // With 36 indices, first 30 and count 12 fail, as 12 is more than 6.
    for (const MeshPart& part : data.parts)
        Require(part.first <= data.indices.size() && part.count <= data.indices.size() - part.first,
                "the mesh has a part beyond its indices");
    // A joint with weight 0 may hold any number, and Measure skips it by the same test. A negative
    // joint turns into a huge unsigned number in the cast and fails.
    for (std::size_t i = 0; i < data.joints.size(); ++i)
        for (int k = 0; k < Vec4::length(); ++k)
            Require(data.weights[i][k] == 0 ||
                        static_cast<std::size_t>(data.joints[i][k]) < data.bindPoses.size(),
                    "the mesh has a joint that its skin lacks");
}

void Mesh::Measure()
{
    std::optional<Bounds> whole;
    for (const Vec3& position : m_data.positions)
        Extend(whole, position);
    m_bounds = whole.value_or(Bounds{});

    // A joint that moves no position keeps an empty entry.
    m_jointBounds.resize(m_data.bindPoses.size());
    for (std::size_t i = 0; i < m_data.joints.size(); ++i)
        for (int k = 0; k < Vec4::length(); ++k)
            if (const int joint = m_data.joints[i][k]; m_data.weights[i][k] != 0)
                Extend(m_jointBounds[joint], m_data.bindPoses[joint] * Vec4(m_data.positions[i], 1));
}

std::shared_ptr<Mesh> Mesh::Cube()
{
    MeshData data;
    // Six squares of four vertices each make 24, not 8, so that every face keeps its own flat
    // normal. The faces along y take Forward as up, because the cross product with a parallel up
    // would be zero.
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward})
        for (const float side : {-1.0f, 1.0f})
            AppendSquare(data, axis * side / 2.0f, axis * side, axis == Axis::Up ? Axis::Forward : Axis::Up);
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Quad()
{
    MeshData data;
    AppendSquare(data, Vec3(0), -Axis::Forward, Axis::Up);
    return std::make_shared<Mesh>(std::move(data));
}

MeshPart Mesh::PartFor(std::size_t materialIndex) const
{
    return materialIndex < m_data.parts.size() ? m_data.parts[materialIndex]
                                               : MeshPart{0, m_data.indices.size()};
}

std::vector<Vertex> Mesh::Vertices() const
{
    std::vector<Vertex> vertices(m_data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = m_data.positions[i];
        // The constructor has filled in missing normals, so unlike uvs and colours they need no
        // test for being empty.
        vertices[i].normal = m_data.normals[i];
        if (!m_data.uvs.empty())
            vertices[i].uv = m_data.uvs[i];
        if (!m_data.colors.empty())
            vertices[i].color = m_data.colors[i];
    }
    return vertices;
}

const GeometryBuffer& Mesh::Buffer() const
{
    if (!m_buffer.IsUploaded())
        m_buffer.Upload(Vertices(), m_data.indices);
    return m_buffer;
}

const GeometryBuffer& Mesh::WeldedBuffer() const
{
    if (m_weldedBuffer.IsUploaded())
        return m_weldedBuffer;
    const auto place = [](const Vertex& vertex) {
        constexpr float Grid = 1000;
        // Positions fall into cells of a thousandth: x values 0.1231 and 0.1234 share cell 123,
        // while 0.1236 goes to 124.
        const Vec3 cell = glm::round(vertex.position * Grid);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::vector<Vertex> vertices = Vertices();
    // The sums must be complete before any normal is replaced, hence two passes. The positions
    // themselves stay unrounded.
    std::map<std::array<float, 3>, Vec3> sums;
    for (const Vertex& vertex : vertices)
        sums[place(vertex)] += vertex.normal;
    for (Vertex& vertex : vertices)
        vertex.normal = Normalized(sums[place(vertex)]);
    m_weldedBuffer.Upload(vertices, m_data.indices);
    return m_weldedBuffer;
}

} // namespace engine
