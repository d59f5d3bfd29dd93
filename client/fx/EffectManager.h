#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/fx/EffectObject.h"

#include <deque>
#include <span>

namespace client {

// Plays effects in the world by their id in the effect table.
class EffectManager final : public ManagerTemplate<EffectManager> {
public:
    static constexpr std::size_t EFFECT_POOL_SIZE = 80;

    // At a fixed pose, or bound to a transform. Unbound for an unknown id, and when the budget is spent.
    // The sender may be null. `onLoad` is called in the first frame after the model is there.
    static Handle<EffectObject> Play(int id, Handle<BaseEntity> sender, const Vec3& position,
                                     const Quat& rotation, EffectLoadCallback onLoad,
                                     EffectRuntimeQuality quality);
    static Handle<EffectObject> Play(int id, Handle<BaseEntity> sender, const Vec3& position,
                                     const Quat& rotation, EffectRuntimeQuality quality);
    static Handle<EffectObject> Play(int id, Handle<BaseEntity> sender, Transform& target,
                                     EffectLoadCallback onLoad, int audioid, EffectRuntimeQuality quality);
    static Handle<EffectObject> Play(int id, Handle<BaseEntity> sender, Transform& target, int audioid,
                                     EffectRuntimeQuality quality);

    // The oldest active effect of that id.
    static Handle<EffectObject> Find(int effectID);

    // The budget of effects that are not important.
    static int MAX_EFFECT_COUNT() { return Self().m_maxEffectCount; }
    static void SetMAX_EFFECT_COUNT(int count) { SetMaxEffectCount(std::max(5, count)); }
    static void SetMaxEffectCount(int count) { Self().m_maxEffectCount = count; }
    static int EffectPoolCount() { return static_cast<int>(Self().m_pool.size()); }
    static int EffectCount();
    static int MainPlayerEffectCount();

    static void GetPositionAndQuaterion(std::string_view config, Vec3& position, Quat& rotation);
    // Starts loading the row's template.
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadTemplate(const EffectCfg& config);

private:
    friend class EffectObject;

    using Emitters = std::span<const Handle<ParticleEmitter>>;

    void InitManager() override;
    void OnDestroyInstance() override { Clear(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void Clear();

    EffectObject* Activate(int id, Handle<BaseEntity> sender, int audioid);
    bool MakeRoomFor(const EffectCfg& config, Handle<BaseEntity> sender);
    void Recycle(std::unique_ptr<EffectObject> effect);
    void RegisterParticles(Emitters emitters);
    void UnregisterParticles(Emitters emitters);

    Handle<EffectCfgLoader> m_effectConfigLoader;
    int m_maxEffectCount = 50;
    int m_unimportantEffectsCount = 0;
    std::vector<Handle<ParticleEmitter>> m_activeParticleSystems;
    // All oldest first. What starts during the update waits in `m_pending`.
    std::deque<std::unique_ptr<EffectObject>> m_pool;
    std::vector<std::unique_ptr<EffectObject>> m_activeEffects;
    std::vector<std::unique_ptr<EffectObject>> m_pending;
    bool m_updating = false;
};

} // namespace client
