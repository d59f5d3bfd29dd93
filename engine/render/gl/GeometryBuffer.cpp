/*
 * Keeps vertices and indices in OpenGL buffers and draws ranges of them. Upload makes the vertex
 * array and both buffers when the current context has none, and describes the attributes to the
 * array just then. ReplaceVertices and Draw build on what it set up, so an upload comes first.
 */
#include "engine/render/gl/GeometryBuffer.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// OpenGL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset)
{
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

void GeometryBuffer::Upload(std::span<const std::byte> vertices, std::size_t stride,
                            std::span<const std::uint32_t> indices)
{
    // Fresh on the first upload, and again on the first after the context was lost. Contents that
    // are uploaded once more are expected to keep changing, hence the other usage hint.
    const bool fresh = m_array.Ensure();
    const GLenum usage = fresh ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    m_vertices.Ensure();
    m_indices.Ensure();
    glBindVertexArray(m_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    // The vertex array remembers this binding, so it must be bound already; Draw then needs the
    // array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);

    // The array also keeps the stride and the vertex buffer, so later uploads must bring vertices
    // of the same size.
    for (GLuint i = 0; fresh && i < m_layout.size(); ++i) {
        const bool bytes = m_layout[i].type == VertexAttribute::Type::Byte;
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, m_layout[i].count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), AsPointer(m_layout[i].offset));
    }
}

void GeometryBuffer::ReplaceVertices(std::span<const std::byte> vertices)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, Topology topology) const
{
    if (indexCount == 0 || !IsUploaded())
        return;
    glBindVertexArray(m_array.Name());
    // The offset counts bytes: a first index of 6 starts at byte 24.
    glDrawElements(topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                   GL_UNSIGNED_INT, AsPointer(firstIndex * sizeof(std::uint32_t)));
}

} // namespace engine
