#pragma once

#include "engine/render/Vertex.h"

#include <array>
#include <vector>

namespace engine {

class Material;
class Texture;
struct View;

// Quads in world space that are built anew for each picture and drawn in one call.
class QuadBatch {
public:
    void Add(const std::array<Vertex, 4>& corners);
    // The whole texture, over these two half axes.
    void Add(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color);

    // Without a material they are plainly blended. A texture stands in for the material's own.
    void Draw(const View& view, const Material* material, const Texture* texture = nullptr) const;

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace engine
