#pragma once

#include "client/fx/preview/NetObjectCopy.h"
#include "client/fx/preview/RenderObject.h"

namespace client {

// The preview of a replicated object: a client entity made from a copy of it.
class NetObjectRenderObject final : public RenderObject {
public:
    NetObjectRenderObject(KzNetObject& obj, UIModelCamera& camera, const RenderPose& pose);

    static std::string KeyOf(const KzNetObject& obj);

    bool IsDone() const override;
    // Speed is in radians for each pixel.
    void SetOrient(const PointerEventData& eventData, float speed) override;
    Handle<BaseEntity> Entity() const { return m_entity; }
    std::optional<Handle<Animator>> AvatarAnimator() const override;
    // Null after disposal.
    std::shared_ptr<KzNetObject> NetObj() const override
    {
        return m_netobject ? m_netobject->Get() : nullptr;
    }

private:
    bool Load() override;
    void Present(bool shown) override;
    void Release() override;

    std::optional<NetObjectCopy> m_netobject;
    Handle<BaseEntity> m_entity;
    bool m_avatorReady = false;
};

} // namespace client
