#pragma once

#include "client/core/Client.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
}

namespace client {

// Blurs the picture of the camera on its object.
class ImageEffect final : public Component, public ImageFilter {
public:
    static void Describe(TypeBuilder<ImageEffect>& type);

    // In texels of a picture an eighth the size; 0 is no blur.
    void SetBlurSize(float size) { m_blurSize = size; }
    void FilterImage(const RenderTexture& source, RenderTexture* destination) override;

private:
    void OnFirstFrame() override;
    void OnDisabled() override { m_blurBoxMaterial = nullptr; }

    std::shared_ptr<Material> m_blurBoxMaterial;
    float m_blurSize = 0;
};

} // namespace client
