/*
 * Plays sounds by id and owns them from request to reuse. PlayAudio takes an object from the pool
 * or builds one, puts it on the active list and starts it; OnFrame updates the active ones and
 * moves the expired ones back to the pool. An id is accepted once per frame, which a set cleared
 * in OnFrame keeps track of. Volumes go to the mixer in decibels, and leaving a scene drops all
 * sounds, active or pooled.
 */
#include "client/fx/AudioManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "engine/base/Log.h"
#include "engine/host/Settings.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace client {
namespace {

// Empty for a number that is no group.
std::string_view GroupName(AudioGroupTypes type)
{
    return type == AudioGroupTypes::BGM ? "BGM" : type == AudioGroupTypes::Music ? "Music" : "";
}

// The curve has steps; stored volumes were chosen by ear against it.
float Decibels(float volume)
{
    if (volume > 0.5f)
        return Lerp(-20.0f, 0.0f, volume);
    if (volume == 0.5f)
        return -10;
    // The volume itself is the Lerp factor, not its place within the band: 0.4 gives -22, 0.25
    // gives -25, and just below 0.25 the result falls to about -67.5.
    return volume >= 0.25f ? Lerp(-30.0f, -10.0f, volume) : Lerp(-80.0f, -30.0f, volume);
}

float StoredVolume(std::string_view key, float fallback)
{
    return Settings::GetInt(key, 1) > 0 ? Settings::GetFloat(key, fallback) : 0;
}

} // namespace

void AudioManager::InitManager()
{
    m_audioCfgLoader = ConfigManager::Get<AudioCfgLoader>();
    m_defaultMixer = AssetLibrary::BuiltIn<Mixer>("System/GameAudioMixer");
    if (const Handle<Camera> camera = Camera::Main())
        if (const Handle<SoundListener> listener = camera->GetComponent<SoundListener>())
            camera->Owner().RemoveComponentNow(*listener);

    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &AudioManager::OnExitScene});
    GameEventManager::RegisterEvent(GameEventTypes::EnterScene, &AudioManager::RestoreSettings);
}

Handle<AudioObject> AudioManager::PlayAudio(int id, Transform& target)
{
    // The active list keeps ownership; callers only get a handle.
    AudioObject* audio = Self().Activate(id);
    if (audio)
        audio->Play(target);
    return audio;
}

Handle<AudioObject> AudioManager::PlayAudio(int id, const Vec3& position)
{
    AudioObject* audio = Self().Activate(id);
    if (audio)
        audio->Play(position);
    return audio;
}

Handle<AudioObject> AudioManager::Find(int audioID)
{
    const auto& active = Self().m_activeAudio;
    const auto found = std::ranges::find(active, audioID, &AudioObject::AudioID);
    return found == active.end() ? nullptr : found->get();
}

void AudioManager::SetVolume(AudioGroupTypes type, float volume)
{
    // GetMixerGroup is null without a mixer, so this test also guards the call on m_defaultMixer.
    if (GetMixerGroup(type))
        Self().m_defaultMixer->SetFloat(fmt::format("{0}:Volume", GroupName(type)), Decibels(volume));
}

void AudioManager::RestoreSettings()
{
    SetAudioVolume(StoredVolume("VoiceVolume", 1));
    SetBGMVolume(StoredVolume("BGMVolume", 0.8f));
}

std::shared_ptr<const MixerGroup> AudioManager::GetMixerGroup(AudioGroupTypes type)
{
    return Self().m_defaultMixer ? Self().m_defaultMixer->FindGroup(GroupName(type)) : nullptr;
}

void AudioManager::OnFrame()
{
    // Opens a new frame: ids played in the last one may be asked for again.
    m_audioPlayedCurrFrame.clear();
    if (m_listenerTarget && m_listenerTrans)
        m_listenerTrans->SetPosition(m_listenerTarget->Position());

    for (std::unique_ptr<AudioObject>& audio : m_activeAudio) {
        audio->Update();
        // Moving the sound out leaves a null slot, which is erased after the loop so that the
        // iteration is not disturbed.
        if (audio->Expired())
            Recycle(std::move(audio));
    }
    std::erase(m_activeAudio, nullptr);
}

void AudioManager::OnExitScene()
{
    m_activeAudio.clear();
    m_pool.clear();
    m_audioPlayedCurrFrame.clear();
}

AudioObject* AudioManager::Activate(int id)
{
    // The id is marked before the fetch, so a failed request also uses up its turn: an unknown id
    // asked for ten times in a frame is logged once.
    std::unique_ptr<AudioObject> audio = m_audioPlayedCurrFrame.insert(id).second ? Fetch(id) : nullptr;
    return audio ? m_activeAudio.emplace_back(std::move(audio)).get() : nullptr;
}

std::unique_ptr<AudioObject> AudioManager::Fetch(int id)
{
    // A pooled sound already has its clip, so it can start without another load. It is still in
    // the Expired state until Play restarts it.
    if (const auto pooled = std::ranges::find(m_pool, id, &AudioObject::AudioID); pooled != m_pool.end()) {
        std::unique_ptr<AudioObject> audio = std::move(*pooled);
        m_pool.erase(pooled);
        return audio;
    }

    const AudioCfg* config = m_audioCfgLoader->GetConfig(id);
    if (!config)
        Log::Error("Failed to find config of audio {0}", id);
    // Checked before the object is built, because its constructor starts loading at once.
    if (!config || !AssetLoadManager::AssetBundleFileExists(AudioObject::BundlePath(*config)))
        return nullptr;
    return std::make_unique<AudioObject>(*config, Owner(), GetMixerGroup(AudioGroupTypes{config->Priority}));
}

void AudioManager::Recycle(std::unique_ptr<AudioObject> audio)
{
    // A sound that expired before it got a clip, or whose load failed, is destroyed here, so the
    // next request loads afresh.
    if (!audio->HasClip())
        return;
    // Added at the back and dropped from the front: the 31st sound pushes out the one that has
    // waited longest.
    m_pool.push_back(std::move(audio));
    if (m_pool.size() > AUDIO_POOL_SIZE)
        m_pool.pop_front();
}

} // namespace client
