#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct VertexAttribute {
    // Bytes reach the shader as floats from 0 to 1.
    enum class Type { Float, Byte };

    int count;
    Type type;
    std::size_t offset;
};

enum class Topology { Triangles, Lines };

// Vertices and indices on the graphics device. Attribute i of the layout is `layout(location = i)`.
class GeometryBuffer {
public:
    explicit GeometryBuffer(std::vector<VertexAttribute> layout) : m_layout(std::move(layout)) {}

    // Replaces the contents.
    template <class VertexType>
    void Upload(const std::vector<VertexType>& vertices, std::span<const std::uint32_t> indices)
    {
        Upload(std::as_bytes(std::span(vertices)), sizeof(VertexType), indices);
    }

    // Keeps the indices of the last upload.
    void ReplaceVertices(std::span<const std::byte> vertices);

    bool IsUploaded() const { return m_array.Exists(); }

    // With the program in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount, Topology topology = Topology::Triangles) const;

private:
    void Upload(std::span<const std::byte> vertices, std::size_t stride,
                std::span<const std::uint32_t> indices);

    std::vector<VertexAttribute> m_layout;
    GlObject m_array{GlObject::Kind::VertexArray};
    GlObject m_vertices{GlObject::Kind::Buffer};
    GlObject m_indices{GlObject::Kind::Buffer};
};

} // namespace engine
