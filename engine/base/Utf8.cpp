/*
 * Converts between UTF-8 and code points, and measures text in UTF-16 units. Next and Append do
 * the work for one character and the other functions loop over them. Neither fails on bad data:
 * both put U+FFFD in its place.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;
// The first character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t FirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

std::size_t Units16(char32_t character)
{
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

// The offset must be less than the text's size. On malformed input only the lead byte is consumed,
// so decoding resumes at the very next byte and a loop still advances.
char32_t Next(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The count of leading one bits is the sequence length; 1 marks a stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() - offset < length - 1)
        return Replacement;

    // Keeps the lead's payload bits. For C3 A9 that is 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x7Fu >> length);
    for (const char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Rejects surrogates, values past 0x10FFFF and characters written with more bytes than they
    // need, such as C0 80.
    if (character < FirstOfLength[length] || !IsCharacter(character))
        return Replacement;
    offset += length - 1;
    return character;
}

void Append(std::string& text, char32_t character)
{
    if (!IsCharacter(character))
        character = Replacement;
    int length = 4;
    while (character < FirstOfLength[length])
        --length;
    // The cast to char drops the high bits, leaving `length` leading ones: 0xC0 for two bytes.
    const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(lead | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

std::size_t Length16(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += Units16(Next(text, offset));
    return units;
}

std::string_view Truncate16(std::string_view text, std::size_t units)
{
    std::size_t end = 0;
    // `end` moves only after a character has fitted, because break skips the loop's increment.
    // With one unit left, a character needing two is dropped whole.
    for (std::size_t offset = 0, used = 0; offset < text.size(); end = offset) {
        used += Units16(Next(text, offset));
        if (used > units)
            break;
    }
    return text.substr(0, end);
}

} // namespace engine::Utf8
