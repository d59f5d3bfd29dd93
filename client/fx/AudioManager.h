#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/fx/AudioObject.h"

#include <deque>
#include <set>

namespace client {

// Music is every sound but the background music.
enum class AudioGroupTypes { BGM, Music };

// Plays sounds by their id in the audio table.
class AudioManager final : public ManagerTemplate<AudioManager> {
public:
    static constexpr std::size_t AUDIO_POOL_SIZE = 30;

    // Unbound for an unknown id, and for one that was already asked for in this frame.
    static Handle<AudioObject> PlayAudio(int id, Transform& target);
    static Handle<AudioObject> PlayAudio(int id, const Vec3& position);
    // The oldest active sound of that id, which may have expired since the last frame.
    static Handle<AudioObject> Find(int audioID);

    // From 0 to 1.
    static void SetBGMVolume(float value) { SetVolume(AudioGroupTypes::BGM, value); }
    static void SetAudioVolume(float value) { SetVolume(AudioGroupTypes::Music, value); }
    static void SetVolume(AudioGroupTypes type, float volume);
    // Applies the stored volumes.
    static void RestoreSettings();
    static std::shared_ptr<const MixerGroup> GetMixerGroup(AudioGroupTypes type);

    static void SetListener(Handle<Transform> target) { Self().m_listenerTarget = target; }

private:
    void InitManager() override;
    void OnDestroyInstance() override { OnExitScene(); }
    void OnFrame() override;
    void OnExitScene();

    AudioObject* Activate(int id);
    std::unique_ptr<AudioObject> Fetch(int id);
    void Recycle(std::unique_ptr<AudioObject> audio);

    Handle<AudioCfgLoader> m_audioCfgLoader;
    std::shared_ptr<Mixer> m_defaultMixer;
    Handle<Transform> m_listenerTarget;
    Handle<Transform> m_listenerTrans;
    // Both oldest first.
    std::deque<std::unique_ptr<AudioObject>> m_pool;
    std::vector<std::unique_ptr<AudioObject>> m_activeAudio;
    std::set<int> m_audioPlayedCurrFrame;
};

} // namespace client
