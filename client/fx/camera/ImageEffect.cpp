#include "client/fx/camera/ImageEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/TypeRegistry.h"

namespace client {
namespace {

constexpr std::string_view BlurBoxShader = "Custom/ImageEffect";
constexpr int Shrinking = 8;
constexpr int Iterations = 2;

} // namespace

void ImageEffect::Describe(TypeBuilder<ImageEffect>& type)
{
    type.Field("BlurSize", &ImageEffect::m_blurSize);
}

void ImageEffect::OnFirstFrame()
{
    if (!Graphics::CanDraw())
        SetEnabled(false);
}

void ImageEffect::FilterImage(const RenderTexture& source, RenderTexture* destination)
{
    if (m_blurSize == 0)
        return Graphics::Blit(source, destination);
    if (!m_blurBoxMaterial)
        m_blurBoxMaterial = std::make_shared<Material>(BlurBoxShader);

    const auto blurred = [&](const Texture& from, float o) {
        std::shared_ptr<RenderTexture> to = Graphics::Temporary(glm::max(source.Size() / Shrinking, 1));
        Graphics::BlitTaps(from, to.get(), *m_blurBoxMaterial, {{{-o, -o}, {-o, o}, {o, o}, {o, -o}}});
        return to;
    };
    std::shared_ptr<RenderTexture> picture = blurred(source, 1);
    for (int i = 0; i < Iterations; ++i)
        picture = blurred(*picture, m_blurSize * static_cast<float>(i) + 0.5f);
    Graphics::Blit(*picture, destination);
}

} // namespace client
