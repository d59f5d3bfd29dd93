#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "client/config/PresentationTables.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"

namespace client {

// One sound. Once expired it is reused for a later play of the same id, so do not keep it beyond that.
class AudioObject final : public Tracked {
public:
    enum class AudioStates { Initial, FadeIn, Playing, FadeOut, Expired };

    AudioObject(const AudioCfg& config, Object& parent, std::shared_ptr<const MixerGroup> group);
    ~AudioObject() override;

    static std::string BundlePath(const AudioCfg& config);

    // From the start, following the transform or at a fixed place.
    void Play(Transform& trans);
    void Play(const Vec3& position);
    // Fades out if it is playing.
    void Stop();
    void StopImmediate() { Enter(AudioStates::Expired); }
    void Update();

    int AudioID() const { return m_config.ID; }
    bool IsLoop() const { return m_config.Loop; }
    bool IsPlay() const { return m_state == AudioStates::Playing; }
    bool Expired() const { return m_state == AudioStates::Expired; }
    // The clip's length; 0 while there is none.
    float CurrentAudioTime() const { return HasClip() ? m_audioSource->Clip()->Length() : 0; }
    bool HasClip() const { return m_audioSource->Clip() != nullptr; }

private:
    struct AudioTarget {
        bool hasTransform = false;
        Handle<Transform> target;
        Vec3 targetPos;
    };

    void Start(AudioTarget target);
    void TakeClip();
    void UpdateState();
    void Enter(AudioStates state);
    void Place();

    const AudioCfg& m_config;
    Handle<Object> m_gameObject;
    Handle<SoundSource> m_audioSource;
    AudioTarget m_target;
    std::shared_ptr<AssetBundleLoadAssetOperation> m_asyncLoadOp;
    // In milliseconds.
    int m_stateElapsed = 0;
    AudioStates m_state = AudioStates::Initial;
};

} // namespace client
