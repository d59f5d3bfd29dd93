#pragma once

#include <cstdint>
#include <string>

// Words and bytes hold tenths, with the sign in their top bit. Too large a number packs as the largest.
namespace client::TypeConvert {

bool IS_WORD_NEGATIVE(std::uint16_t word);
// The magnitude, in tenths.
float SIGN_WORD_TO_FLOAT(std::uint16_t word);
float WORD_TO_FLOAT(std::uint16_t word);
std::uint16_t FLOAT_TO_WORD(float value);

bool IS_BYTE_NEGATIVE(std::uint8_t byte);
float SIGN_BYTE_TO_FLOAT(std::uint8_t byte);
float BYTE_TO_FLOAT(std::uint8_t byte);
std::uint8_t FLOAT_TO_BYTE(float value);

// Milliseconds, rounded down to whole server ticks; at least one.
int getServerTimeFormSecond(float sec);
// "[low-high]"
std::string IdentToString(std::int64_t ident);

} // namespace client::TypeConvert
