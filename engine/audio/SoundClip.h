#pragma once

#include "engine/base/Asset.h"

#include <cstdint>
#include <vector>

namespace engine {

// A recording, decoded whole.
class SoundClip final : public Asset {
public:
    // The bytes of a WAV or an Ogg Vorbis file.
    static constexpr const char* Format = "sound";

    // Mono, or stereo with the channels taking turns. Throws DataError for anything else.
    SoundClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    // Throws DataError.
    static std::shared_ptr<SoundClip> Decode(std::string_view bytes);
    std::string EncodeWav() const;

    const std::vector<std::int16_t>& Samples() const { return m_samples; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    // In seconds.
    float Length() const { return static_cast<float>(m_samples.size()) / (m_channels * m_sampleRate); }

private:
    std::vector<std::int16_t> m_samples;
    int m_channels;
    int m_sampleRate;
};

} // namespace engine
