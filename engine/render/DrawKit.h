#pragma once

#include "engine/base/Service.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/Program.h"

namespace engine {

struct View;

// What a draw call adds to its material.
struct PassOptions {
    // Null outside a camera's picture.
    const View* view = nullptr;
    // Stands in for the material's main texture.
    const Texture* mainTexture = nullptr;
    bool mirrored = false;
};

// The programs, textures and buffers that all drawing shares.
class DrawKit : public Service<DrawKit> {
public:
    DrawKit();

    const Texture& White() const { return m_white; }
    const Texture* ShapeTexture(ParticleShape shape);
    // Plain alpha blending, for what has no material of its own.
    const Material& Blended() const { return m_blended; }
    // For vertices that are drawn once.
    GeometryBuffer& Scratch() { return m_scratch; }

    // Sets the state, program and uniforms of a pass, for geometry in world space.
    Program& Begin(const Material& material, std::size_t pass, const PassOptions& options);
    // Fills the bound target with a pass of an image shader.
    void Cover(const Material& material, std::size_t pass, const Texture* source);
    // Only within a convex polygon, in fractions of the target from its lower left corner.
    void Cover(const Material& material, std::size_t pass, const Texture* source,
               std::span<const Vec2> polygon);

private:
    struct Variant {
        const Shader::Pass* pass;
        bool textured;
        bool cutout;

        auto operator<=>(const Variant&) const = default;
    };

    Program& ProgramFor(const Variant& variant);
    void BeginCover(const Material& material, std::size_t pass, const Texture* source);

    Texture m_white;
    std::map<ParticleShape, std::unique_ptr<Texture>> m_shapes;
    Material m_blended{"Effect/Blended"};
    GeometryBuffer m_scratch{Vertex::Layout()};
    GeometryBuffer m_cover{Vertex::Layout()};
    std::map<Variant, Program> m_programs;
};

} // namespace engine
