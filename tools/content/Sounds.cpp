/*
 * Turns sound recipes into 16-bit WAV clips, and passes finished sound and mixer files on as they
 * are. Synthesise has AddLine read the instrument and the words of each line, and AddNote adds the
 * samples of each note to one shared float buffer, with an Oscillator supplying the waveform. Once
 * all lines are in, the buffer is folded to the loop length and scaled to a fixed peak. Folding
 * has to come before scaling, since it adds samples together.
 */
#include "tools/content/Sounds.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <random>

namespace tools {
namespace {

constexpr int SampleRate = 22'050;
constexpr float Peak = 0.8f;
constexpr float Release = 0.03f;
constexpr float WobbleRate = 11;

// The order must match the names in ReadInstrument, which casts an index into this type.
enum class Wave { Sine, Triangle, Reed, Bell, Noise };

struct Instrument {
    Wave wave;
    float gain, ring, attack, glide, wobble;
};

// Makes the samples of one note. A new one starts at phase zero with the default random seed, so
// the random sequence is the same for each note and each run.
class Oscillator {
public:
    float Next(Wave wave, float frequency, float age)
    {
        // Adding up the phase keeps the wave continuous while the frequency bends. The partials
        // are whole multiples, so wrapping at a full turn does not show in them.
        m_phase = std::fmod(m_phase + 2 * Pi * frequency / SampleRate, 2 * Pi);
        const auto partial = [this](int multiple) { return std::sin(m_phase * multiple); };
        switch (wave) {
        case Wave::Sine: return partial(1);
        case Wave::Triangle: return partial(1) - partial(3) / 9 + partial(5) / 25;
        case Wave::Reed: return partial(1) + partial(2) * 0.35f + partial(3) * 0.25f + partial(4) * 0.08f;
        case Wave::Bell: return partial(1) + partial(2) * 0.12f + partial(4) * 0.35f * std::exp(-age * 22);
        case Wave::Noise: return Band(frequency);
        }
        return 0;
    }

private:
    // White noise through a state-variable band-pass filter.
    float Band(float frequency)
    {
        // The cap of 0.16 of the sample rate is 3528 Hz, where the coefficient is about 0.96.
        // Without it, high frequencies would make the filter unstable.
        const float tuning = 2 * std::sin(Pi * std::min(frequency / SampleRate, 0.16f));
        const float white =
            static_cast<float>(m_random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
        m_low += tuning * m_band;
        m_band += tuning * (white - m_low - m_band);
        return m_band / std::sqrt(tuning);
    }

    float m_phase = 0;
    float m_low = 0;
    float m_band = 0;
    std::minstd_rand m_random;
};

void AddNote(std::vector<float>& mix, const Instrument& instrument, float frequency, float start, float held)
{
    const float length = instrument.ring > 0 ? instrument.ring : held;
    const auto first = Saturate<std::size_t>(start * SampleRate);
    const auto count = Saturate<std::size_t>(length * SampleRate);
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator;
    for (std::size_t i = 0; i < count; ++i) {
        const float age = static_cast<float>(i) / SampleRate;
        const float fade = instrument.ring > 0 ? std::exp(-4 * age / length) : 1;
        // The last 0.03 seconds ramp down to zero so that the note does not end in a click. A
        // ringing note has faded to exp(-4), about 0.02, by its end.
        const float level = Clamp01(age / instrument.attack) * Clamp01((length - age) / Release) * fade;
        // A glide of 2 multiplies the frequency by 1.41 halfway through and by 2 at the end.
        const float bend = std::pow(instrument.glide, age / length) *
                           (1 + instrument.wobble * std::sin(2 * Pi * WobbleRate * age));
        mix[first + i] += instrument.gain * level * oscillator.Next(instrument.wave, frequency * bend, age);
    }
}

// A frequency, or a note such as "C4", "F#5" or "Bb2".
std::optional<float> ParsePitch(std::string_view word)
{
    if (const std::optional<float> hertz = ParseNumber<float>(word))
        return hertz;
    // The position in this string is the number of semitones above C: D is 2, F is 5 and B is 11.
    const std::size_t letter = word.size() < 2 ? word.npos : std::string_view("C D EF G A B").find(word[0]);
    if (letter == word.npos)
        return std::nullopt;
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseNumber<int>(word.substr(accidental == 0 ? 1 : 2));
    if (!octave)
        return std::nullopt;
    // "C4" gives 0 + 0 + 0 - 9 = -9 semitones, which is about 261.6 Hz.
    const int fromA4 = (*octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(fromA4 / 12.0f);
}

float Number(const Job& job, const XmlNode& element, std::string_view attribute, float fallback)
{
    const std::optional<std::string> text = element.FindAttribute(attribute);
    const std::optional<float> number = text ? ParseNumber<float>(*text) : fallback;
    // Written as a negated range so that NaN fails too.
    if (!number || !(*number >= 0 && *number <= 600))
        job.Fail(element.line, std::string(attribute) + " must be a number from 0 to 600");
    return *number;
}

Instrument ReadInstrument(const Job& job, const XmlNode& line)
{
    constexpr std::string_view waves[] = {"sine", "triangle", "reed", "bell", "noise"};
    const auto wave = std::ranges::find(waves, job.Require(line, "wave"));
    if (wave == std::end(waves))
        job.Fail(line.line, "unknown wave");
    return {static_cast<Wave>(wave - waves), Number(job, line, "gain", 1),
            Number(job, line, "ring", 0),    Number(job, line, "attack", 0.005f),
            Number(job, line, "glide", 1),   Number(job, line, "wobble", 0)};
}

void AddLine(const Job& job, const XmlNode& line, std::vector<float>& mix)
{
    const Instrument instrument = ReadInstrument(job, line);
    const float step = Number(job, line, "step", 0.1f);
    const float start = Number(job, line, "at", 0);
    std::vector<std::string> words = Words(line.InnerText());
    // Bars go before the steps are counted, so they take no time.
    std::erase(words, "|");

    const std::size_t steps = words.size() * Saturate<std::size_t>(Number(job, line, "repeat", 1));
    for (std::size_t i = 0; i < steps; ++i) {
        const auto word = words.begin() + static_cast<std::ptrdiff_t>(i % words.size());
        if (*word == "." || *word == "-")
            continue;
        // "C5 - - E5" holds C5 for three steps. The search ends with the words, so a dash that
        // opens the line does not lengthen the last note when the line repeats.
        const auto held =
            std::find_if(word + 1, words.end(), [](const std::string& next) { return next != "-"; }) - word;
        for (const std::string& note : Split(*word, '+')) {
            const std::optional<float> frequency = ParsePitch(note);
            if (!frequency)
                job.Fail(line.line, '"' + note + "\" is neither a note nor a frequency");
            AddNote(mix, instrument, *frequency, start + step * i, step * held);
        }
    }
}

SoundClip Synthesise(const Job& job, const XmlNode& sound)
{
    std::vector<float> mix;
    for (const XmlNode& line : sound.children)
        if (line.IsElement())
            AddLine(job, line, mix);
    if (const auto loop = Saturate<std::size_t>(Number(job, sound, "loop", 0) * SampleRate); loop > 0) {
        // With a loop of 2 seconds, or 44100 samples, sample 50000 is added to sample 5900. The
        // resize also pads a shorter sound with silence.
        for (std::size_t i = loop; i < mix.size(); ++i)
            mix[i % loop] += mix[i];
        mix.resize(loop);
    }

    float loudest = 0;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // Also catches a recipe without notes, and keeps the scaling below from dividing by zero.
    if (loudest == 0)
        job.Fail(sound.line, "the sound is silent");
    std::vector<std::int16_t> samples;
    // The loudest sample lands near 0.8 * 32767 = 26213, so an instrument's gain counts only in
    // relation to the other lines.
    for (const float sample : mix)
        samples.push_back(Saturate<std::int16_t>(sample / loudest * Peak * INT16_MAX));
    return {std::move(samples), 1, SampleRate};
}

void EmitSound(Job& job, const std::string& name, std::string bytes)
{
    job.Emit("audio/audio_" + ToLower(name) + ".bundle", name, SoundClip::Format, std::move(bytes));
}

} // namespace

void CompileSounds(Job& job)
{
    for (const XmlNode& sound : job.ReadXml(job.Source()).children)
        if (sound.IsElement())
            EmitSound(job, job.Require(sound, "name"), Synthesise(job, sound).EncodeWav());
}

void CompileSoundFile(Job& job)
{
    std::string bytes = job.Read(job.Source());
    SoundClip::Decode(bytes);
    EmitSound(job, job.Stem(), std::move(bytes));
}

void CompileMixer(Job& job)
{
    job.Emit(std::string(AssetLibrary::BuiltInName), "System/" + job.Stem(), Mixer::Format,
             job.Read(job.Source()));
}

} // namespace tools
