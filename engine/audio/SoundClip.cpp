/*
 * Turns Ogg Vorbis or WAV bytes into interleaved 16-bit samples, and writes samples out as WAV.
 * Decode chooses a decoder by the first bytes, and both decoders end in the constructor, so its
 * limits on channels, rate and length hold for every clip. Memory from the decoding libraries is
 * given to a unique_ptr with the matching release function before anything else can throw.
 */
#include "engine/audio/SoundClip.h"

#include "engine/base/Bytes.h"

#include <SDL_audio.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxSampleRate = 192'000;

std::shared_ptr<SoundClip> DecodeOgg(std::string_view bytes)
{
    int channels = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &channels, &sampleRate, &decoded);
    // Zero frames pass here, but the constructor then refuses the empty clip.
    if (frames < 0)
        throw DataError("a damaged Ogg Vorbis file");
    const std::unique_ptr<short, decltype(&std::free)> owner(decoded, &std::free);
    // A frame has one sample for each channel, so 1,000 stereo frames are 2,000 values.
    return std::make_shared<SoundClip>(std::vector(decoded, decoded + std::ptrdiff_t{frames} * channels),
                                       channels, sampleRate);
}

std::shared_ptr<SoundClip> DecodeWav(std::string_view bytes)
{
    SDL_AudioSpec format;
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the stream, on failure too, so there is nothing to free on that path.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format,
                        &decoded, &size))
        throw DataError(SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(decoded, &SDL_FreeWAV);

    // The conversion to 16 bits works in place.
    SDL_AudioCVT conversion;
    // Channels and rate are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16,
                          format.channels, format.freq) < 0)
        throw DataError(SDL_GetError());
    // The buffer must hold the data at its largest, size times len_mult bytes. With 1,000 bytes
    // and a factor of 2 that is 1,000 values; the extra one makes up for an odd byte count, which
    // the division rounds down.
    std::vector<std::int16_t> samples(std::size_t{size} * conversion.len_mult / 2 + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    std::copy_n(decoded, size, conversion.buf);
    SDL_ConvertAudio(&conversion);
    // len_cvt is the converted length in bytes, so this cuts off the spare working space.
    samples.resize(conversion.len_cvt / 2);
    return std::make_shared<SoundClip>(std::move(samples), format.channels, format.freq);
}

} // namespace

SoundClip::SoundClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : m_samples(std::move(samples)), m_channels(channels), m_sampleRate(sampleRate)
{
    // The test reads m_samples because the parameter has been moved from by now.
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > MaxSampleRate || m_samples.empty())
        throw DataError("a sound must be mono or stereo, and not empty");
}

std::shared_ptr<SoundClip> SoundClip::Decode(std::string_view bytes)
{
    return bytes.starts_with("OggS") ? DecodeOgg(bytes) : DecodeWav(bytes);
}

std::string SoundClip::EncodeWav() const
{
    constexpr std::uint16_t uncompressed = 1;
    const auto frameSize = static_cast<std::uint16_t>(m_channels * sizeof(std::int16_t));
    ByteWriter format;
    format.Write(uncompressed);
    format.Write<std::uint16_t>(m_channels);
    format.Write<std::uint32_t>(m_sampleRate);
    // Bytes per second: 44,100 Hz in stereo is 44,100 * 4 = 176,400.
    format.Write<std::uint32_t>(m_sampleRate * frameSize);
    format.Write(frameSize);
    format.Write<std::uint16_t>(16);

    // The file is built from the inside out, since a RIFF chunk states its length before its
    // content. This relies on WriteText putting that length in front of the bytes.
    ByteWriter chunks;
    chunks.WriteRaw("WAVEfmt ");
    chunks.WriteText(format.Take());
    chunks.WriteRaw("data");
    chunks.WriteText(
        {reinterpret_cast<const char*>(m_samples.data()), m_samples.size() * sizeof(std::int16_t)});

    ByteWriter file;
    file.WriteRaw("RIFF");
    file.WriteText(chunks.Take());
    return file.Take();
}

} // namespace engine
