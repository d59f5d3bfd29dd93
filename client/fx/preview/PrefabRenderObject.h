#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "client/fx/preview/RenderObject.h"

namespace engine {
class Texture;
}

namespace client {

// The preview of a template from a bundle.
class PrefabRenderObject final : public RenderObject {
public:
    // The model's largest side takes up about `angle` degrees of the view. With `cfgRotation` the pose's
    // rotation is Euler angles.
    PrefabRenderObject(const std::string& assetName, const std::string& assetBundlePath,
                       UIModelCamera& camera, const RenderPose& pose, bool cfgRotation, float angle);

    // Also when the template proved to be missing.
    bool IsDone() const override { return m_loaded; }
    // Speed is in degrees for each pixel.
    void SetOrient(const PointerEventData& eventData, float speed) override;
    // Unbound until it has loaded.
    Handle<Transform> RenderModel() const { return m_renderRoot; }
    // Puts back the main texture that the model's root was loaded with.
    void SetTexture();

private:
    bool Load() override;
    void Present(bool shown) override;
    void Release() override;
    Quat Orientation() const;

    Handle<Transform> m_renderRoot;
    std::shared_ptr<AssetBundleLoadAssetOperation> m_operation;
    bool m_loaded = false;
    bool m_cfgRotation;
    float m_angle;
    std::shared_ptr<Texture> m_texture;
};

} // namespace client
