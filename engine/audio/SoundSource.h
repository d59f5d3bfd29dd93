#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Voice;

// Plays a clip, from its start, whenever it starts running with one or is given one while running.
// Playback goes by the frame clock, so it ends on time with no device or listener too.
class SoundSource final : public Component {
public:
    struct Options {
        std::shared_ptr<const MixerGroup> group;
        bool loop = false;
        // With one, the sound comes from its object and fades evenly to nothing at this distance.
        std::optional<float> range;
    };

    explicit SoundSource(Options options);
    ~SoundSource() override;

    const std::shared_ptr<const SoundClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const SoundClip> clip);
    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = volume; }

    bool IsPlaying() const;
    // Seconds since the clip started.
    float PlaybackTime() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    Options m_options;
    std::shared_ptr<const SoundClip> m_clip;
    float m_volume = 1;
    double m_startTime = 0;
    std::unique_ptr<Voice> m_voice;
    bool m_voiced = false;
};

// The ears. Without a running one, sounds that have a place are not heard.
class SoundListener final : public Component {
private:
    void OnEnabled() override;
};

} // namespace engine
