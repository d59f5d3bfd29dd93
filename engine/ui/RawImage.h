#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Material;

// Stretches a texture, such as what a camera or a video draws into, over its rectangle. Without a texture
// it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(const std::shared_ptr<Texture>& texture) { SetForQuads(m_texture, texture); }
    // Of a material only the shader "Interface/OnTop" matters: it lifts the image, unclipped, above the
    // rest of its canvas. Null puts it back.
    void SetMaterial(const std::shared_ptr<Material>& material);

protected:
    void BuildQuads(Quads& quads) override;

private:
    std::shared_ptr<Texture> m_texture;
};

} // namespace engine
