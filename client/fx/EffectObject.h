#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "client/config/PresentationTables.h"
#include "client/fx/EffectParts.h"
#include "engine/scene/Object.h"

namespace engine {
class Renderer;
}

namespace client {

class AudioObject;
class BaseEntity;
class EffectObject;

using EffectLoadCallback = Delegate<void(EffectObject&)>;

// A row's priority. Any other value is normal. Important effects stand outside every budget.
namespace EffectPriority {
inline constexpr int Low = 0;
inline constexpr int Important = 2;
} // namespace EffectPriority

// One effect. Once expired it is reused for a later play of the same id, so do not keep it beyond that.
class EffectObject final : public Tracked {
public:
    enum class EffectStates { Initial, Delay, Playing, FadeOut, Expired };

    EffectObject(const EffectCfg& config, Object& parent, int audioid);
    ~EffectObject() override;

    // For an effect whose row names no sound; used once.
    void SetCustomAudioId(int audioid) { m_customAudioid = audioid; }
    // Fades out if it is playing.
    void Stop();
    void StopImmediate();

    // Goes on while the callback answers true. Before the model is there, one callback can wait for it.
    void ApplyOnRenderers(Delegate<bool(Renderer&)> callback);
    // One that loops is stopped with this one.
    void PlayEffectOnSameTarget(int effID);
    Handle<AudioObject> PlayAudio(int id) const;

    int EffectID() const { return m_config.ID; }
    const EffectCfg& Config() const { return m_config; }
    Handle<BaseEntity> Sender() const { return m_sender; }
    Handle<Object> Model() const { return m_modelGo; }
    bool IsLoaded() const { return static_cast<bool>(m_modelGo); }
    bool IsLoop() const { return m_config.Lifetime <= 0; }
    bool Expired() const { return m_state == EffectStates::Expired; }

private:
    friend class EffectManager;

    struct EffectTarget {
        bool hasTransform = false;
        Handle<Transform> root;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    void Start(const EffectTarget& target, EffectLoadCallback onLoad, EffectRuntimeQuality quality);
    void Update();
    void LateUpdate();
    void Reset();
    void TakeModel();
    void UpdateState();
    void Enter(EffectStates state);
    void BeginPlaying();
    void EndPlaying();
    void StopAudio();
    void SetShown(bool shown);
    void Place(bool position, bool rotation, bool scale);

    const EffectCfg& m_config;
    Handle<Object> m_gameObject;
    Handle<Object> m_modelGo;
    std::shared_ptr<AssetBundleLoadAssetOperation> m_asyncLoadOp;
    std::vector<Handle<ParticleEmitter>> m_particleSystems;
    Handle<BaseEntity> m_sender;
    EffectTarget m_target;
    // In milliseconds.
    int m_stateElapsed = 0;
    EffectStates m_state = EffectStates::Initial;
    EffectRuntimeQuality m_runtimeQuality = EffectRuntimeQuality::High;
    std::vector<Handle<EffectObject>> m_companionEffects;
    Handle<EffectFadeOut> m_fadeout;
    Handle<EffectQualitySwitcher> m_qualitySwitcher;
    EffectLoadCallback m_onLoadCallback;
    Delegate<bool(Renderer&)> m_applyOnRenderersCallback;
    Handle<AudioObject> m_audioObject;
    int m_customAudioid;
};

} // namespace client
