/*
 * Plays clips through OpenAL, on a real device or on a loopback that is read with Capture. Opening
 * either one fills m_output; while that is null, MakeVoice gives null and Capture gives zeros, so
 * the rest of the game can run without sound. A Voice has one buffer and one source in the current
 * context, and needs that context for as long as it lives.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeRegistry.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

std::shared_ptr<SoundClip> DecodeClip(const AssetSource& source)
{
    return SoundClip::Decode(source.bytes);
}

std::shared_ptr<Mixer> DecodeMixer(const AssetSource& source)
{
    return std::make_shared<Mixer>(source.bytes);
}

} // namespace

Voice::Voice(const SoundClip& clip, bool loop)
{
    const std::vector<std::int16_t>& samples = clip.Samples();
    alGenBuffers(1, &m_buffer);
    // The size is in bytes, not samples. OpenAL copies the data, so the clip need not outlive the
    // voice.
    alBufferData(m_buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
    alSourcei(m_source, AL_LOOPING, loop);
}

Voice::~Voice()
{
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(1, &m_buffer);
}

void Voice::Sound(float gain, const Vec3& direction)
{
    // Gain and position are set before the first play, so that the sound does not start with the
    // default ones.
    alSourcef(m_source, AL_GAIN, Clamp01(gain));
    // The library's listener stays at the origin, and its space is right-handed.
    alSource3f(m_source, AL_POSITION, direction.x, direction.y, -direction.z);
    // A sound that has run to its end is not started again by later calls; they only change its
    // gain and position.
    if (!std::exchange(m_started, true))
        alSourcePlay(m_source);
}

struct Audio::Output {
    // Null when the device is, or gives no context.
    static std::unique_ptr<Output> Open(ALCdevice* device, const ALCint* attributes)
    {
        auto output = std::make_unique<Output>();
        output->device.reset(device);
        output->context.reset(device ? alcCreateContext(device, attributes) : nullptr);
        // Returning null destroys the half-made output, which closes whatever had been opened.
        if (!output->context || !alcMakeContextCurrent(output->context.get())) {
            Log::Warning("No sound device; the game will be silent.");
            return nullptr;
        }
        // Without a distance model the position affects only the panning, and loudness comes from
        // the gain alone.
        alDistanceModel(AL_NONE);
        return output;
    }

    // A context should not be current when it is destroyed, and this body runs before the members
    // are.
    ~Output() { alcMakeContextCurrent(nullptr); }

    // Members are destroyed in reverse order, so the context goes before its device. Keep them in
    // this order.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::OpenDevice()
{
    m_output = Output::Open(alcOpenDevice(nullptr), nullptr);
}

void Audio::OpenLoopback()
{
    // Pairs of attribute and value, ended by a zero. Capture's buffer depends on them: two floats
    // for each frame.
    constexpr ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LoopbackRate,
                                     0};
    m_output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> Audio::Capture(double seconds)
{
    // Half a second is 22,050 frames, or 44,100 floats.
    const int frames = Saturate<int>(seconds * LoopbackRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (m_output)
        alcRenderSamplesSOFT(m_output->device.get(), samples.data(), frames);
    return samples;
}

std::unique_ptr<Voice> Audio::MakeVoice(const SoundClip& clip, bool loop)
{
    return m_output ? std::make_unique<Voice>(clip, loop) : nullptr;
}

const Transform* Audio::Ears() const
{
    // Null also when a listener has been set but is not running.
    return m_listener && m_listener->IsRunning() ? &m_listener->GetTransform() : nullptr;
}

void RegisterAudioTypes(TypeRegistry& types)
{
    types.Add<SoundListener, Component>("SoundListener");
}

void RegisterAudioDecoders(AssetLibrary& assets)
{
    assets.AddDecoder(SoundClip::Format, &DecodeClip);
    assets.AddDecoder(Mixer::Format, &DecodeMixer);
}

} // namespace engine
