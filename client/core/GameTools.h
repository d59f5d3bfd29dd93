#pragma once

#include "client/core/Client.h"

#include <concepts>
#include <string>
#include <string_view>

namespace client {
struct ConfigField;
}

namespace client::GameTools {

// A text that does not parse sets 0 or false. A vector or a list is logged and left alone.
void SetField(const ConfigField& field, std::string_view strVal);

// The value followed by the name of its unit; empty unless the value is above 0.
std::string FormatTime(int value, std::string_view name);

// The index is taken modulo the width of the integer.
template <std::signed_integral Int>
constexpr Int BitSet(Int value, int index)
{
    using Bits = std::make_unsigned_t<Int>;
    return value | static_cast<Int>(Bits{1} << (static_cast<unsigned>(index) % (sizeof(Int) * 8)));
}

template <std::signed_integral Int>
constexpr Int BitClear(Int value, int index)
{
    return value & ~BitSet(Int{0}, index);
}

template <std::signed_integral Int>
constexpr bool BitTest(Int value, int index)
{
    return (value & BitSet(Int{0}, index)) != 0;
}

} // namespace client::GameTools
