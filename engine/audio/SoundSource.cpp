#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

SoundSource::SoundSource(Options options) : m_options(std::move(options)) {}

SoundSource::~SoundSource() = default;

void SoundSource::SetClip(std::shared_ptr<const SoundClip> clip)
{
    m_clip = std::move(clip);
    OnEnabled();
}

bool SoundSource::IsPlaying() const
{
    return IsRunning() && m_clip && (m_options.loop || PlaybackTime() < m_clip->Length());
}

float SoundSource::PlaybackTime() const
{
    return static_cast<float>(Time::Now() - m_startTime);
}

void SoundSource::OnEnabled()
{
    m_startTime = Time::Now();
    m_voice = nullptr;
    m_voiced = false;
}

void SoundSource::OnDisabled()
{
    m_voice = nullptr;
}

// The voice starts here, once the frame has settled the volume and the place.
void SoundSource::OnLateFrame()
{
    if (m_clip && !std::exchange(m_voiced, true))
        m_voice = Audio::Get().MakeVoice(*m_clip, m_options.loop);
    if (!m_voice)
        return;

    float gain = m_volume * (m_options.group ? m_options.group->Gain() : 1);
    Vec3 direction(0);
    if (const Transform* ears = Audio::Get().Ears(); ears && m_options.range) {
        const Vec3 offset = glm::conjugate(ears->Rotation()) * (GetTransform().Position() - ears->Position());
        gain *= Clamp01(1 - glm::length(offset) / *m_options.range);
        direction = Normalized(offset);
    } else if (m_options.range) {
        gain = 0;
    }
    m_voice->Sound(gain, direction);
}

void SoundListener::OnEnabled()
{
    Audio::Get().SetListener(*this);
}

} // namespace engine
