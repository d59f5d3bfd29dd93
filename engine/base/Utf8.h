#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

// Decodes the character at the offset and moves past it. A malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// The length in 16-bit units, which is what the game's text limits count.
std::size_t Length16(std::string_view text);
// The longest start of the text that has at most that many 16-bit units and ends between characters.
std::string_view Truncate16(std::string_view text, std::size_t units);

} // namespace engine::Utf8
