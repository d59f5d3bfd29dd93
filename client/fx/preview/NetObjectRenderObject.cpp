#include "client/fx/preview/NetObjectRenderObject.h"

#include "client/fx/preview/RenderTextureManager.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"
#include "engine/ui/input/PointerHandlers.h"

namespace client {
namespace {

constexpr float DistancePerHeight = 1.5458015f;

} // namespace

NetObjectRenderObject::NetObjectRenderObject(KzNetObject& obj, UIModelCamera& camera, const RenderPose& pose)
    : RenderObject(KeyOf(obj), camera, pose), m_netobject(std::in_place, obj)
{
    NetObj()->SetPropBool("Render", true);
    m_entity = m_netobject->entity = EntityManager::CreateClientEntityFromNetObject(NetObj());
    if (m_entity)
        m_entity->isRender = true;
}

std::string NetObjectRenderObject::KeyOf(const KzNetObject& obj)
{
    return std::to_string(obj.ConfigID() > 0 ? obj.ConfigID() : obj.ID());
}

bool NetObjectRenderObject::IsDone() const
{
    return m_entity && m_entity->Ready();
}

void NetObjectRenderObject::SetOrient(const PointerEventData& eventData, float speed)
{
    if (m_entity)
        m_entity->SetOrient(m_entity->Orient() + eventData.delta.x * speed, false);
}

bool NetObjectRenderObject::Load()
{
    if (!m_entity || !m_entity->AvatarReady())
        return false;
    if (!std::exchange(m_avatorReady, true)) {
        m_entity->Owner().SetParent(&m_parentRoot->Owner());
        const float height = SizeOf(m_entity->Owner()).y;
        Frame(height, height * DistancePerHeight);
        m_entity->SetPosition(Position());
    }
    if (!m_entity->Ready())
        return false;
    m_entity->EnablePerObjectLighting(RenderTextureManager::LightForward(),
                                      RenderTextureManager::RenderColor());
    return true;
}

void NetObjectRenderObject::Present(bool shown)
{
    if (!m_entity)
        return;
    if (!shown)
        return m_entity->HideInternal();
    m_entity->ShowInternal();
    m_entity->SetOrient(Facing(), true);
    m_entity->SetPosition(Position());
}

void NetObjectRenderObject::Release()
{
    m_netobject.reset();
    if (m_entity)
        std::exchange(m_entity, nullptr)->Remove(true);
}

} // namespace client
