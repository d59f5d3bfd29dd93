/*
 * Draws a texture as one quad over the whole rectangle, tinted with the graphic's colour, and
 * reduces a material to a choice between on top and clipped.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Field("texture", &RawImage::m_texture);
}

void RawImage::SetMaterial(const std::shared_ptr<Material>& material)
{
    // A null material makes this false, which restores clipping.
    const bool onTop = material && material->GetShader().name == "Interface/OnTop";
    SetOnTop(onTop);
    SetClipped(!onTop);
}

void RawImage::BuildQuads(Quads& quads)
{
    if (m_texture)
        quads.Add(m_texture, GetRect().LocalRect(), {Vec2(0), Vec2(1)}, GetColor());
}

} // namespace engine
