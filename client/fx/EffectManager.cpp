/*
 * Plays visual effects by id and limits how many run at once. Play has Activate find or build an
 * effect and then starts it; OnFrame updates the active ones and recycles those that have expired,
 * and OnLateFrame gives them a second pass. Effects requested while OnFrame is iterating wait in a
 * pending list until the loop is over. Every effect that is not Important takes a slot in a shared
 * count, from Activate until Recycle. Particle emitters are registered separately, under a limit
 * of their own.
 */
#include "client/fx/EffectManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/core/GameConvert.h"
#include "client/core/GameEventManager.h"
#include "client/world/EntityManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

namespace client {
namespace {

constexpr std::size_t MaxParticleSystems = 50;

std::string BundlePath(const EffectCfg& config)
{
    return fmt::format("effects/fx_{0}.bundle", ToLower(config.AssetName));
}

} // namespace

void EffectManager::InitManager()
{
    m_effectConfigLoader = ConfigManager::Get<EffectCfgLoader>();
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &EffectManager::Clear});
}

Handle<EffectObject> EffectManager::Play(int id, Handle<BaseEntity> sender, const Vec3& position,
                                         const Quat& rotation, EffectLoadCallback onLoad,
                                         EffectRuntimeQuality quality)
{
    EffectObject* effect = Self().Activate(id, sender, 0);
    // Activate returns null for an unknown id, a missing bundle or a lack of room; the caller then
    // gets an empty handle and onLoad is not passed on.
    if (effect)
        effect->Start({false, nullptr, position, rotation}, std::move(onLoad), quality);
    return effect;
}

Handle<EffectObject> EffectManager::Play(int id, Handle<BaseEntity> sender, const Vec3& position,
                                         const Quat& rotation, EffectRuntimeQuality quality)
{
    return Play(id, sender, position, rotation, nullptr, quality);
}

Handle<EffectObject> EffectManager::Play(int id, Handle<BaseEntity> sender, Transform& target,
                                         EffectLoadCallback onLoad, int audioid, EffectRuntimeQuality quality)
{
    EffectObject* effect = Self().Activate(id, sender, audioid);
    if (effect)
        effect->Start({true, &target, target.Position(), target.Rotation()}, std::move(onLoad), quality);
    return effect;
}

Handle<EffectObject> EffectManager::Play(int id, Handle<BaseEntity> sender, Transform& target, int audioid,
                                         EffectRuntimeQuality quality)
{
    return Play(id, sender, target, nullptr, audioid, quality);
}

Handle<EffectObject> EffectManager::Find(int effectID)
{
    const auto& active = Self().m_activeEffects;
    const auto found = std::ranges::find(active, effectID, &EffectObject::EffectID);
    return found == active.end() ? nullptr : found->get();
}

int EffectManager::EffectCount()
{
    // Expired effects stay on the active list until the next OnFrame, so they are left out.
    // Pending ones count already.
    return static_cast<int>(std::ranges::count(Self().m_activeEffects, false, &EffectObject::Expired) +
                            std::ssize(Self().m_pending));
}

int EffectManager::MainPlayerEffectCount()
{
    return static_cast<int>(
        std::ranges::count_if(Self().m_activeEffects, EntityManager::IsMainPlayer, &EffectObject::Sender) +
        std::ranges::count_if(Self().m_pending, EntityManager::IsMainPlayer, &EffectObject::Sender));
}

void EffectManager::GetPositionAndQuaterion(std::string_view config, Vec3& position, Quat& rotation)
{
    position = GameConvert::Vector3Convert(config);
    // The config supplies the position only; the rotation is always -90 degrees about x.
    rotation = FromEuler({-90, 0, 0});
}

std::shared_ptr<AssetBundleLoadAssetOperation> EffectManager::LoadTemplate(const EffectCfg& config)
{
    return AssetLoadManager::LoadAssetAsync<Template>(BundlePath(config), config.AssetName);
}

void EffectManager::OnFrame()
{
    // While this is set, Activate adds to m_pending, because growing m_activeEffects would
    // invalidate the iterator of the loop.
    m_updating = true;
    for (auto effect = m_activeEffects.begin(); effect != m_activeEffects.end();) {
        (*effect)->Update();
        if ((*effect)->Expired()) {
            // Takes the effect out before its slot is erased; erase then returns the next
            // position, so the iterator is not advanced in this branch.
            Recycle(std::move(*effect));
            effect = m_activeEffects.erase(effect);
        } else {
            ++effect;
        }
    }
    m_updating = false;
    // Appended in reverse, so effects requested as A, B join the list as B, A. Only the owning
    // pointers move, so handles and raw pointers to the effects stay good.
    std::move(m_pending.rbegin(), m_pending.rend(), std::back_inserter(m_activeEffects));
    m_pending.clear();
}

void EffectManager::OnLateFrame()
{
    for (const std::unique_ptr<EffectObject>& effect : m_activeEffects)
        effect->LateUpdate();
}

void EffectManager::Clear()
{
    m_activeEffects.clear();
    m_pool.clear();
    // Effects dropped here do not pass through Recycle, which is what lowers the count otherwise.
    m_unimportantEffectsCount = 0;
}

EffectObject* EffectManager::Activate(int id, Handle<BaseEntity> sender, int audioid)
{
    const EffectCfg* config = m_effectConfigLoader->GetConfig(id);
    if (!config)
        Log::Error("Failed to find config of effect {0}", id);
    if (!config || !AssetLoadManager::AssetBundleFileExists(BundlePath(*config)))
        return nullptr;
    if (config->Priority != EffectPriority::Important) {
        // MakeRoomFor may stop a running effect, so it is asked only when the limit is reached.
        if (m_unimportantEffectsCount >= m_maxEffectCount && !MakeRoomFor(*config, sender))
            return nullptr;
        // The stopped effect gives its slot back in Recycle, not at once. With a limit of 20 the
        // count can thus stand at 21 until an OnFrame has recycled it.
        ++m_unimportantEffectsCount;
    }

    std::unique_ptr<EffectObject> effect;
    if (const auto pooled = std::ranges::find(m_pool, id, &EffectObject::EffectID); pooled != m_pool.end()) {
        effect = std::move(*pooled);
        m_pool.erase(pooled);
    } else {
        effect = std::make_unique<EffectObject>(*config, Owner(), audioid);
    }
    // Set for new and pooled effects alike, since a pooled one still carries the sender of its
    // last play.
    effect->m_sender = sender;
    return (m_updating ? m_pending : m_activeEffects).emplace_back(std::move(effect)).get();
}

// Stops at most one effect. A Low newcomer never displaces another; a higher one takes the place
// of the first suitable Low effect, and if there is none, only the main player may go over the
// limit.
bool EffectManager::MakeRoomFor(const EffectCfg& config, Handle<BaseEntity> sender)
{
    if (config.Priority == EffectPriority::Low)
        return false;
    for (const std::unique_ptr<EffectObject>& effect : m_activeEffects) {
        // Loops are spared, and an expired effect is passed over because its slot is about to be
        // returned anyway.
        if (effect->Config().Priority == EffectPriority::Low && !effect->IsLoop() && !effect->Expired()) {
            effect->StopImmediate();
            return true;
        }
    }
    // The registered entity only: a preview of the main player is a client entity.
    return EntityManager::IsMainPlayer(sender);
}

void EffectManager::Recycle(std::unique_ptr<EffectObject> effect)
{
    // Matches the increment in Activate, so it has to come before the early return: an effect that
    // is not pooled must give up its slot too.
    if (effect->Config().Priority != EffectPriority::Important)
        --m_unimportantEffectsCount;
    // Its template was missing.
    if (!effect->m_asyncLoadOp)
        return;
    // The pool drops its oldest entry when it grows beyond EFFECT_POOL_SIZE.
    m_pool.push_back(std::move(effect));
    if (m_pool.size() > EFFECT_POOL_SIZE)
        m_pool.pop_front();
}

void EffectManager::RegisterParticles(Emitters emitters)
{
    // The first emitter stands for the whole group, so the group must not be empty. Registering it
    // again does nothing.
    if (std::ranges::count(m_activeParticleSystems, emitters.front()) > 0)
        return;
    // Tested before the group is added, so one group may carry the list past the limit. A group is
    // accepted or stopped as a whole.
    if (m_activeParticleSystems.size() <= MaxParticleSystems)
        m_activeParticleSystems.insert(m_activeParticleSystems.end(), emitters.begin(), emitters.end());
    else
        std::ranges::for_each(emitters, &ParticleEmitter::StopEmittingWithChildren);
}

void EffectManager::UnregisterParticles(Emitters emitters)
{
    // Emitters that were turned away are not on the list, and erasing them has no effect.
    for (const Handle<ParticleEmitter>& emitter : emitters)
        std::erase(m_activeParticleSystems, emitter);
}

} // namespace client
