/*
 * Throws an egg or a bomb as a physics body and ends it by a timer. OnReady gives the model a
 * rigid body, pushes it once and sets m_isStart; OnUpdate then counts the time until the egg is
 * hidden or the bomb explodes. If the model or the main player is absent, OnReady returns before
 * setting m_isStart and the updates do nothing.
 */
#include "client/world/NpcEntity.h"

#include "client/core/GameConvert.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/EntityManager.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"

namespace client {
namespace {

constexpr int ExplosionSound = 310110;
constexpr int ExplosionEffect = 5000005;
constexpr int EggTrail = 5000008;

} // namespace

void NpcEntity::OnReady()
{
    const Handle<Transform> model = AvatarModel();
    if (!model)
        return LogInfo::LogError("avatarmodel is null");
    m_rig = &model->Owner().GetOrAddComponent<RigidBody>();
    m_rig->SetKinematic(false);
    const Handle<PlayerEntity> mainPlayer = EntityManager::MainPlayer();
    if (!mainPlayer)
        return LogInfo::LogError("main player is null");
    // Read before ThrowForce is called, since that chooses its formula by this type.
    m_npcType = m_netObject->GetPropString("npctype");
    m_rig->SetUseGravity(true);
    m_rig->AddForce(ThrowForce(*mainPlayer));
    // A small egg in flight is easily lost from sight.
    if (m_npcType == "rubber")
        EffectManager::Play(EggTrail, this, *model, 0, EffectRuntimeQuality::High);
    m_isStart = true;
    m_timer = 0;
}

Vec3 NpcEntity::ThrowForce(const BaseEntity& mainPlayer) const
{
    KzNetObject& prop = *m_netObject;
    const float x = prop.GetPropFloat("npcx");
    const float z = prop.GetPropFloat("npcz");
    // An egg's direction is not normalized, so the size of x and z matters: 0.5 and 0 give a force
    // of (150, 300, 0).
    if (m_npcType == "rubber")
        return Vec3(x, 1, z) * static_cast<float>(force2);
    const Handle<PlayerInputCompoment> input = mainPlayer.GetCompoment<PlayerInputCompoment>();
    if (!input)
        return Vec3(0);
    Vec3 direction{x, prop.GetPropFloat("npcy"), z};
    // For the local player's own bomb the view decides the direction: level in third person, along
    // the aiming ray otherwise.
    if (prop.GetPropBool("ismainplayer"))
        direction = input->isThirdCam ? Vec3(x, 0, z) : GameConvert::GetRay().direction;
    return Normalized(direction) * static_cast<float>(force1);
}

void NpcEntity::OnUpdate()
{
    if (!m_isStart)
        return;
    m_timer += Time::Delta();
    if (m_timer > totaltime && m_npcType == "rubber") {
        m_isStart = false;
        Owner().SetActive(false);
    } else if (m_timer > bombTime && m_npcType == "bomb") {
        // Sent before m_isStart is cleared, but within the same update, so a bomb explodes once by
        // the timer.
        SendBombMsg();
        m_isStart = false;
    }
}

void NpcEntity::SendBombMsg()
{
    if (!m_rig)
        return;
    const Vec3 at = m_rig->GetTransform().Position();
    // The report goes out from the thrower's client alone, while the sound and the effect below
    // play regardless.
    if (m_netObject && m_netObject->GetPropBool("ismainplayer"))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_OPERATION,
                                   static_cast<int>(OPR_CUSTOMMSG_GRENADE_EXPLOSION), at.x, at.y, at.z);
    AudioManager::PlayAudio(ExplosionSound, m_rig->GetTransform());
    EffectManager::Play(ExplosionEffect, this, at, Quat(1, 0, 0, 0), EffectRuntimeQuality::High);
    Owner().SetActive(false);
}

} // namespace client
