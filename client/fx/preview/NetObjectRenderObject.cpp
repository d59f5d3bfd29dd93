/*
 * Previews a net object as a client entity, built from a private copy so that preview settings do
 * not reach the original. The entity is created in the constructor; Load then waits for it in two
 * stages, first for the avatar and then for the whole entity. The manager's functions below look
 * previews up by key and supply a factory for a new one.
 */
#include "client/fx/preview/NetObjectRenderObject.h"

#include "client/fx/preview/RenderTextureManager.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/input/PointerHandlers.h"

namespace client {
namespace {

// Keeps the distance in proportion to the height, so tall and short avatars fill the same share of
// the view: one 2 units high stands about 3.09 away.
constexpr float DistancePerHeight = 1.5458015f;
// The "RobotFlag" of an avatar that is made anew for every request.
constexpr int Robot = 2;

} // namespace

NetObjectRenderObject::NetObjectRenderObject(KzNetObject& obj, UIModelCamera& camera, const RenderPose& pose)
    : RenderObject(KeyOf(obj), camera, pose), m_netobject(std::in_place, obj)
{
    // Set on the copy before the entity is created from it.
    NetObj()->SetPropBool("Render", true);
    // The copy gets the entity too, since it checks the entity's active state before it takes over
    // a change.
    m_entity = m_netobject->entity = EntityManager::CreateClientEntityFromNetObject(NetObj());
    if (m_entity)
        m_entity->isRender = true;
}

std::string NetObjectRenderObject::KeyOf(const KzNetObject& obj)
{
    // Objects with the same positive config id share a key, and so a preview. A config id of 1200
    // gives "1200" whatever the object's own id; with a config id of 0 and an id of 7 the key is
    // "7".
    return std::to_string(obj.ConfigID() > 0 ? obj.ConfigID() : obj.ID());
}

std::optional<Handle<Animator>> NetObjectRenderObject::AvatarAnimator() const
{
    // No entity gives an empty optional, while an entity whose model is not there yet gives an
    // unbound handle.
    if (!m_entity)
        return std::nullopt;
    const Handle<Transform> model = m_entity->AvatarModel();
    return model ? model->GetComponent<Animator>() : nullptr;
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
    // Load runs every frame until it returns true, but the avatar is attached, measured and framed
    // only the first time. Position depends on what Frame computes, so the entity is placed last.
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
    // Drops the copy first, which ends the forwarding of changes before the entity goes. From here
    // on NetObj returns null.
    m_netobject.reset();
    if (m_entity)
        std::exchange(m_entity, nullptr)->Remove(true);
}

// The manager's operations for avatars stand here, beside their previews, so that the previews of templates
// do not need the entities.

RenderTextureManager::Preview RenderTextureManager::RenderPlayerEntity(KzNetObject& obj,
                                                                       const Vec3& offsetPos,
                                                                       const Vec3& rotation, bool isOffset)
{
    return Self().RenderEntity(Self().m_playerRender, obj, {offsetPos, isOffset, rotation});
}

RenderTextureManager::Preview RenderTextureManager::RenderNpcEntity(KzNetObject& obj, const Vec3& offsetPos,
                                                                    const Vec3& rotation, bool isOffset)
{
    return Self().RenderEntity(Self().m_npcRender, obj, {offsetPos, isOffset, rotation});
}

RenderTextureManager::Preview RenderTextureManager::RenderNpcEntity(KzNetObject& obj, bool isreset)
{
    if (isreset)
        Self().m_npcRender.current = nullptr;
    // The default pose has no offset from the framed position and no added rotation.
    return Self().RenderEntity(Self().m_npcRender, obj, {});
}

RenderTextureManager::Preview RenderTextureManager::RenderEntity(RenderSlot& slot, KzNetObject& obj,
                                                                 const RenderPose& pose)
{
    const std::string key = NetObjectRenderObject::KeyOf(obj);
    // Taken out before the lookup below, so that a preview cached under this key is not used
    // again.
    if (obj.GetPropInt("RobotFlag") == Robot)
        m_renderDic.Remove(key);
    RenderTextureManager::Preview preview = m_renderDic.Show(
        slot, key, pose, [&] { return std::make_shared<NetObjectRenderObject>(obj, *slot.camera, pose); });
    // Holds the original and keeps it alive, whereas NetObj returns the copy.
    preview->netObject = obj.shared_from_this();
    return preview;
}

RenderTextureManager::Preview
RenderTextureManager::RenderMultiEntity(KzNetObject& obj, const Vec3& offsetPos, const Vec3& rotation,
                                        const std::string& uiName, bool isOffset, bool highTex, float xAngle)
{
    const std::string key = NetObjectRenderObject::KeyOf(obj);
    RenderRootObject* known = Self().FindRig(key);
    // A rig that already has this key is reused as it is; uiName, highTex and xAngle matter only
    // when one is added.
    RenderRootObject& rig = known ? *known : Self().AddRig(uiName, false, highTex, xAngle);
    const RenderPose pose{offsetPos, isOffset, rotation};
    return rig.Show(key, pose,
                    [&] { return std::make_shared<NetObjectRenderObject>(obj, rig.ModelCamera(), pose); });
}

} // namespace client
