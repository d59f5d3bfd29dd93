/*
 * Turns the requests on the local player's input component into jumps, grenade throws, attacks and
 * changes of the watched team-mate. OnUpdate takes each request off the blackboard and carries it
 * out. An attack has two halves: UseHit casts a ray through the tapped pixel, checks the reach and
 * stores a Swing, and OnAttackEnd later sends that Swing to the server. The reach is a cached
 * value that follows the player's properties.
 */
#include "client/world/controls/CaptorsCompoment.h"

#include "client/fx/EffectManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/PlayerEntity.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/DieCameraCompoment.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace client {
namespace {

constexpr int HitEffect = 5000002;

} // namespace

void CaptorsCompoment::OnCreate(BaseEntity& entity)
{
    Compoment::OnCreate(entity);
    m_input = entity.GetCompoment<PlayerInputCompoment>();
    m_netView = KzNetObjectManager::GetView(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box);
    m_player = entity.Netobject();
    RefreshReach();
    Listen(GameEventTypes::AttackEnd, {this, &CaptorsCompoment::OnAttackEnd});
    ListenToProperties(m_player, {this, &CaptorsCompoment::OnPropertyChange});
}

// Sums the base distance and its bonus. Without a net object the reach is 0. OnCreate must set
// m_player before calling this.
void CaptorsCompoment::RefreshReach()
{
    m_hitDis =
        m_player ? static_cast<float>(m_player->GetPropInt("AtkDis") + m_player->GetPropInt("AtkDisAdd")) : 0;
}

void CaptorsCompoment::OnPropertyChange(KzNetObject& /*object*/, std::string_view name,
                                        const Param& /*oldValue*/, const Param& /*newValue*/)
{
    if (name == "AtkDis" || name == "AtkDisAdd")
        RefreshReach();
}

void CaptorsCompoment::OnUpdate()
{
    Compoment::OnUpdate();
    if (!m_input)
        return;
    PlayerInputCompoment& input = *m_input;
    // The exchange clears the request as it reads it, so one press acts once even if the action
    // itself then gives up.
    if (std::exchange(input.isJump, false))
        if (BaseEntity* entity = Entity())
            entity->SetMovementMode(MovementMode::Jump);
    if (std::exchange(input.isUseBomb, false))
        UseBomb();
    if (std::exchange(input.isHit, false))
        UseHit(input.HitVector);
    if (std::exchange(input.isLookOther, false))
        // The seeker watches others only once dead; alive, the turn passes.
        m_watch.LookOther(Entity() ? Entity()->GetCompoment<DieCameraCompoment>().Get() : nullptr);
}

void CaptorsCompoment::UseBomb()
{
    const BaseEntity* entity = Entity();
    if (!entity)
        return LogInfo::LogError("entity is null");
    Vec3 direction = entity->Forward();
    // In third person the throw follows the body's facing; otherwise it follows the camera,
    // including its pitch. Without a camera the body's facing remains.
    if (!m_input->isThirdCam)
        if (const Handle<Camera> camera = SceneManager::mainCamera())
            direction = Normalized(camera->GetTransform().Forward());
    // The slot is -1 when there is no view, and the request is sent all the same.
    const int slot = m_netView ? m_netView->IndexOf(BombItem) : -1;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_OPERATION, OPR_CUSTOMMSG_THROW_GRENADE,
                               static_cast<int>(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box), slot,
                               static_cast<double>(direction.x), static_cast<double>(direction.y),
                               static_cast<double>(direction.z));
}

void CaptorsCompoment::UseHit(Vec2 pixel)
{
    BaseEntity* entity = Entity();
    const Handle<Camera> camera = SceneManager::mainCamera();
    if (!entity || !camera)
        return;
    // The ray passes through these layers, so a roof or an air wall in front of the target does
    // not take the hit. NoHit is different: it stays in the mask, stops the ray and cancels the
    // attack.
    const LayerMask layers = LayerMask::All()
                                 .Without(Layers::Index("Roof"))
                                 .Without(Layers::Index("AirWall"))
                                 .Without(Layers::Index("Floor"));
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(pixel), Physics::Far, layers);
    if (!hit || !hit->collider || hit->collider->Owner().Layer() == Layers::Index("NoHit"))
        return;
    const float distance = glm::distance(hit->point, entity->Position());
    const float r1 = m_player ? m_player->GetPropFloat("CollideRadius") : 0;
    const Handle<PlayerEntity> target = BaseEntity::FindHitEntity(hit->collider->GetTransform());
    // The ray may meet the player's own body, which must not become the target.
    if (target.Get() == entity)
        return;
    // Both collision radii come off the distance. A hit 3 units away with radii of 0.5 and 0.4
    // leaves 2.1, which is refused at a reach of 2 and accepted at 2.5. Scenery has no radius to
    // take off.
    float reach = distance - r1;
    if (target && target->Netobject())
        reach -= target->Netobject()->GetPropFloat("CollideRadius");
    if (reach > m_hitDis) {
        GameEventManager::RaiseEvent(GameEventTypes::ClientCombatSceneHint, std::string_view("distancefar"));
        return;
    }
    // Only an attack in reach is remembered: a far tap during a swing changes nothing of it.
    m_swing = Swing{hit->point, target, target ? target->ID() : 0};
    // A second tap in reach during a swing replaces the stored Swing without restarting the
    // animation, so one message goes out, for the later tap.
    if (!entity->IsRun("attack"))
        entity->CrossFade("attack");
}

void CaptorsCompoment::OnAttackEnd()
{
    // Nothing to send for a swing that no tap in reach started.
    const std::optional<Swing> swing = std::exchange(m_swing, std::nullopt);
    if (!swing)
        return;
    const Vec3& at = swing->point;
    // The id was copied at the tap, so sending does not depend on the target still being there.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_DAMAGE_TARGET, swing->targetID, static_cast<double>(at.x),
                               static_cast<double>(at.y), static_cast<double>(at.z));
    // An id of 0 means that the ray met something other than a player entity.
    if (swing->targetID == 0)
        GameEventManager::RaiseEvent(GameEventTypes::BeInjured);
    EffectManager::Play(HitEffect, Entity(), at, Quat(1, 0, 0, 0), EffectRuntimeQuality::High);
}

} // namespace client
