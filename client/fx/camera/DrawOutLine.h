#pragma once

#include "client/core/Client.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
}

namespace client {

// Draws a rim over the screen around everything on the layer "OutLine", once it has been given a camera and
// that layer.
class DrawOutLine final : public Component {
public:
    static void Describe(TypeBuilder<DrawOutLine>& type);

    void SetLayer(int layer) { m_curLayer = layer; }
    void SetCamera(Handle<Camera> camera) { m_mainCamera = camera; }
    void Reset() { m_curLayer = Layers::Index("Default"); }

    bool solidOutline = true;
    float outlineStrength = 1;
    Color outlineColor = Color::Green;
    // The blur's step is the size divided by 2 to this power.
    int downsampleAmount = 2;
    float outlineSize = 1.5f;
    int outlineIterations = 2;
    // The size of the working pictures relative to the screen.
    float outlineUpscale = 1;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateFrame() override;
    int UpdateOrder() const override { return std::numeric_limits<int>::max(); }

    std::shared_ptr<RenderTexture> RenderShapes(IVec2 size) const;
    std::shared_ptr<RenderTexture> Spread(const RenderTexture& shapes) const;

    int m_outlineLayer = 0;
    int m_curLayer = 0;
    Handle<Camera> m_mainCamera;
    std::shared_ptr<Material> m_blurMaterial;
    std::shared_ptr<Material> m_outlineMaterial;
};

} // namespace client
