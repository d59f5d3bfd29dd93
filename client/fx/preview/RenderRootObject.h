#pragma once

#include "client/fx/preview/RenderObjectMap.h"

namespace engine {
class RenderTexture;
}

namespace client {

// An extra preview camera with a texture of its own, for one cell of a grid.
class RenderRootObject final : public Tracked {
public:
    RenderRootObject(const Object& original, const Vec3& position, bool renderOneTime, bool highTex,
                     float xAngle);
    ~RenderRootObject() override;

    Vec3 Position() const { return m_root->GetTransform().Position(); }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_renderTex; }
    UIModelCamera& ModelCamera() const { return *m_slot.camera; }
    bool Contains(std::string_view key) const { return m_renderDic.Contains(key); }
    // Null when it has expired.
    std::shared_ptr<RenderObject> Current() const;

    std::shared_ptr<RenderObject> Show(const std::string& key, const RenderPose& pose,
                                       const RenderObjectMap::Factory& make);
    void Activate() { m_root->SetActive(true); }
    void Hide();
    void Update() { m_renderDic.Update(); }

private:
    Handle<Object> m_root;
    std::shared_ptr<RenderTexture> m_renderTex;
    RenderSlot m_slot;
    RenderObjectMap m_renderDic;
};

} // namespace client
