/*
 * Runs one sound through its states: Initial, an optional fade-in, Playing, an optional fade-out,
 * Expired. The constructor starts loading the clip, and until it arrives Update does nothing but
 * poll for it, so no state time passes. After that each Update advances the state and then moves
 * the sound to its target. State changes go through Enter, which resets the time and the volume,
 * and Play may restart an expired object with the clip it has.
 */
#include "client/fx/AudioObject.h"

#include "client/assets/AssetLoadManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

namespace client {

// Keeps a reference to the config, which must therefore outlive the sound.
AudioObject::AudioObject(const AudioCfg& config, Object& parent, std::shared_ptr<const MixerGroup> group)
    : m_config(config), m_gameObject(&Object::Create(std::to_string(config.ID), &parent)),
      m_asyncLoadOp(AssetLoadManager::LoadAssetAsync<SoundClip>(BundlePath(config), config.AssetName))
{
    SoundSource::Options options{.group = std::move(group), .loop = config.Loop};
    if (config.IsThreeAudio == 1)
        options.range = static_cast<float>(config.AudioDistance);
    // Stays inactive until Start.
    m_gameObject->SetActive(false);
    m_audioSource = &m_gameObject->AddComponent<SoundSource>(std::move(options));
}

AudioObject::~AudioObject()
{
    m_asyncLoadOp->Unload();
    if (m_gameObject)
        m_gameObject->Destroy();
}

std::string AudioObject::BundlePath(const AudioCfg& config)
{
    return fmt::format("audio/audio_{0}.bundle", ToLower(config.AssetName));
}

void AudioObject::Play(Transform& trans)
{
    // hasTransform records that a transform was given, so a target that has since gone can be told
    // from a sound at a fixed place.
    Start({.hasTransform = true, .target = &trans, .targetPos = trans.Position()});
}

void AudioObject::Play(const Vec3& position)
{
    Start({.targetPos = position});
}

void AudioObject::Start(AudioTarget target)
{
    m_target = target;
    m_gameObject->SetActive(true);
    Enter(AudioStates::Initial);
    Place();
}

void AudioObject::Stop()
{
    // Only the Playing state fades. Stopping during a fade-in ends the sound at once, and a second
    // Stop cuts short a fade-out.
    Enter(IsPlay() && m_config.Fadeout > 0 ? AudioStates::FadeOut : AudioStates::Expired);
}

void AudioObject::Update()
{
    if (Expired())
        return;
    if (!HasClip())
        return TakeClip();
    UpdateState();
    if (!Expired())
        Place();
}

void AudioObject::TakeClip()
{
    if (!m_asyncLoadOp->IsDone())
        return;
    m_audioSource->SetClip(m_asyncLoadOp->GetAsset<SoundClip>());
    // The load is done but gave no clip, so there is nothing to wait for.
    if (!HasClip())
        StopImmediate();
}

void AudioObject::UpdateState()
{
    if (m_target.hasTransform && !m_target.target)
        return StopImmediate();

    // A looping sound plays for ever, and nothing reads the time that it has.
    if (!IsPlay())
        m_stateElapsed += Saturate<int>(Time::Delta() * 1000);
    // The length is never 0 here: FadeIn is entered only if Fadein is above 0, and FadeOut only if
    // Fadeout is.
    const auto fraction = [this](int length) { return static_cast<float>(m_stateElapsed) / length; };

    switch (m_state) {
    case AudioStates::Initial: return Enter(m_config.Fadein > 0 ? AudioStates::FadeIn : AudioStates::Playing);
    case AudioStates::FadeIn:
        m_audioSource->SetVolume(Lerp(0.0f, m_config.Volume, fraction(m_config.Fadein)));
        if (m_stateElapsed > m_config.Fadein)
            Enter(AudioStates::Playing);
        return;
    case AudioStates::Playing: {
        // Seconds, while Fadeout is in milliseconds: with a Fadeout of 500 the fade begins once
        // less than 0.5 s is left, so it ends about when the clip does.
        const float remaining = CurrentAudioTime() - m_audioSource->PlaybackTime();
        if (!IsLoop() && (!m_audioSource->IsPlaying() || remaining < m_config.Fadeout * 0.001f))
            Stop();
        return;
    }
    case AudioStates::FadeOut:
        m_audioSource->SetVolume(Lerp(m_config.Volume, 0.0f, fraction(m_config.Fadeout)));
        if (m_stateElapsed > m_config.Fadeout)
            Enter(AudioStates::Expired);
        return;
    case AudioStates::Expired: return;
    }
}

void AudioObject::Enter(AudioStates state)
{
    m_state = state;
    m_stateElapsed = 0;
    // A sound that fades in must not be heard at full volume in the frame before it begins to.
    const bool beforeFadeIn = m_config.Fadein > 0 && state <= AudioStates::FadeIn;
    // Going on to Playing or FadeOut sets the full volume, which also removes any rounding left by
    // the fade-in.
    m_audioSource->SetVolume(beforeFadeIn ? 0 : m_config.Volume);
    if (Expired())
        m_gameObject->SetActive(false);
}

void AudioObject::Place()
{
    m_gameObject->GetTransform().SetPosition(m_target.target ? m_target.target->Position()
                                                             : m_target.targetPos);
}

} // namespace client
