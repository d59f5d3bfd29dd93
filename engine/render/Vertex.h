#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GeometryBuffer.h"

#include <cstddef>
#include <vector>

namespace engine {

// The two triangles of a quad whose corners run clockwise.
inline constexpr std::uint32_t QuadCorners[] = {0, 1, 2, 0, 2, 3};

// What the built-in shaders read.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};

    static std::vector<VertexAttribute> Layout()
    {
        using enum VertexAttribute::Type;
        return {{3, Float, offsetof(Vertex, position)},
                {3, Float, offsetof(Vertex, normal)},
                {2, Float, offsetof(Vertex, uv)},
                {4, Byte, offsetof(Vertex, color)}};
    }
};

// Keeps normals upright on a surface that the matrix stretches. They come out at any length.
inline glm::mat3 NormalMatrix(const Mat4& matrix)
{
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    const float determinant = glm::dot(axes[0], cofactors[0]);
    return determinant == 0 ? cofactors : cofactors / determinant;
}

// Such a matrix turns triangles inside out.
inline bool Mirrors(const Mat4& matrix)
{
    return glm::determinant(glm::mat3(matrix)) < 0;
}

} // namespace engine
