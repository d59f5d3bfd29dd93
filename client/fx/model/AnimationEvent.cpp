/*
 * Turns named calls from a model's animation clips into footstep and attack sounds, an event for
 * the end of an attack, and a property on the player's net object. The entity is looked up once,
 * on the first frame, and the handlers that need it do nothing while it is unbound.
 */
#include "client/fx/model/AnimationEvent.h"

#include "client/core/GameEventManager.h"
#include "client/fx/AudioManager.h"
#include "client/net/KzNetObject.h"
#include "client/world/EntityManager.h"
#include "client/world/PlayerEntity.h"
#include "engine/scene/TypeRegistry.h"

namespace client {
namespace {

constexpr int FootstepSound = 310030;
constexpr int AttackSound = 310013;

} // namespace

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type)
{
    // Clips find the methods by these strings, so a string must keep its spelling even if its
    // method is renamed.
    type.Method("Run", &AnimationEvent::Run)
        .Method("Idle", &AnimationEvent::Idle)
        .Method("Attack", &AnimationEvent::Attack)
        .Method("AttackEnd", &AnimationEvent::AttackEnd)
        .Method("Dead", &AnimationEvent::Dead);
}

void AnimationEvent::OnFirstFrame()
{
    // The player is sought exactly two levels up, on the parent of the parent.
    if (const Object* parent = Owner().Parent(); parent && parent->Parent())
        m_entity = parent->Parent()->GetComponent<PlayerEntity>();
}

void AnimationEvent::Run()
{
    if (m_entity && !AudioManager::Find(FootstepSound))
        AudioManager::PlayAudio(FootstepSound, m_entity->GetTransform());
}

void AnimationEvent::Idle()
{
    if (const Handle<AudioObject> footsteps = AudioManager::Find(FootstepSound))
        footsteps->Stop();
}

void AnimationEvent::Attack()
{
    if (!m_entity)
        return;
    const Handle<AudioObject> swing = AudioManager::Find(AttackSound);
    // A swing that is found but has not expired is left to play on.
    if (!swing)
        AudioManager::PlayAudio(AttackSound, m_entity->GetTransform());
    else if (swing->Expired())
        swing->Play(m_entity->GetTransform());
}

void AnimationEvent::AttackEnd()
{
    if (m_entity && EntityManager::IsMainPlayer(m_entity))
        GameEventManager::RaiseEvent(GameEventTypes::AttackEnd);
}

void AnimationEvent::Dead()
{
    if (m_entity && m_entity->Netobject())
        m_entity->Netobject()->SetPropBool("CustomGhost", true);
}

} // namespace client
