/*
 * Packs floats into sign-and-magnitude words and bytes and back through shared templates, and also
 * converts server times and formats idents.
 */
#include "client/core/TypeConvert.h"

#include "engine/base/Math.h"

#include <fmt/format.h>

#include <cmath>

namespace client::TypeConvert {

namespace {

// All bits but the top one: 0x7FFF for a word, 0x7F for a byte.
template <class Packed>
constexpr Packed MagnitudeMask = std::numeric_limits<Packed>::max() >> 1;

template <class Packed>
bool IsNegative(Packed packed)
{
    return packed > MagnitudeMask<Packed>;
}

template <class Packed>
float Magnitude(Packed packed)
{
    return static_cast<float>(packed & MagnitudeMask<Packed>);
}

template <class Packed>
float Unpack(Packed packed)
{
    // The word 0x800F has magnitude 15 and the sign bit set, so it gives -1.5.
    return Magnitude(packed) * (IsNegative(packed) ? -0.1f : 0.1f);
}

template <class Packed>
Packed Pack(float value)
{
    // Clamped twice: first to the type, then to the mask, so that a large number cannot spill into
    // the sign bit. For a byte, 20.0 becomes 200, then 127, which reads back as 12.7.
    const Packed tenths = std::min(engine::Saturate<Packed>(std::abs(value) * 10), MagnitudeMask<Packed>);
    return value > 0 ? tenths : static_cast<Packed>(tenths | ~MagnitudeMask<Packed>);
}

} // namespace

bool IS_WORD_NEGATIVE(std::uint16_t word)
{
    return IsNegative(word);
}

float SIGN_WORD_TO_FLOAT(std::uint16_t word)
{
    return Magnitude(word);
}

float WORD_TO_FLOAT(std::uint16_t word)
{
    return Unpack(word);
}

std::uint16_t FLOAT_TO_WORD(float value)
{
    return Pack<std::uint16_t>(value);
}

bool IS_BYTE_NEGATIVE(std::uint8_t byte)
{
    return IsNegative(byte);
}

float SIGN_BYTE_TO_FLOAT(std::uint8_t byte)
{
    return Magnitude(byte);
}

float BYTE_TO_FLOAT(std::uint8_t byte)
{
    return Unpack(byte);
}

std::uint8_t FLOAT_TO_BYTE(float value)
{
    return Pack<std::uint8_t>(value);
}

int getServerTimeFormSecond(float sec)
{
    constexpr int Tick = 100;
    // 0.25 s is 250 ms, or 2 whole ticks, and gives 200; 0.05 s is no whole tick and is raised to
    // 100.
    return std::max(engine::Saturate<int>(sec * 1000) / Tick, 1) * Tick;
}

std::string IdentToString(std::int64_t ident)
{
    // Both halves print as signed numbers, so a low half of 0xFFFFFFFF shows as -1.
    return fmt::format("[{}-{}]", static_cast<std::int32_t>(ident), static_cast<std::int32_t>(ident >> 32));
}

} // namespace client::TypeConvert
