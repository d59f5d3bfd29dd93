#pragma once

#include <span>
#include <string_view>
#include <vector>

// What the text stack knows of Unicode's properties and boundaries, to the current version of the standard.
namespace engine::Unicode {

constexpr char32_t Replacement = U'\uFFFD';

// A piece between these two takes the direction of its first strong character and keeps it to itself.
constexpr char32_t FirstStrongIsolate = U'\u2068';
constexpr char32_t PopDirectionalIsolate = U'\u2069';

// The marks that open an isolated piece (left to right, right to left, first strong) or close one. They take
// no place on screen.
constexpr bool IsIsolateMark(char32_t character)
{
    return character >= U'\u2066' && character <= PopDirectionalIsolate;
}

// Lone surrogates, noncharacters and values beyond U+10FFFF become U+FFFD, so that no library sees them.
// StyledText does this as the text comes in; everything below it takes its characters as drawable.
char32_t Drawable(char32_t character);

// Whether the character at that place starts a coloured picture: an emoji that shows as one by default or is
// asked to, a flag, or a keycap.
bool StartsEmoji(std::u32string_view text, std::size_t place);

// Whether the first character with a direction of its own, outside isolated pieces, reads right to left.
// The text is of drawable characters.
bool StartsRightToLeft(std::u32string_view text);

// What may happen in front of each character of a text of drawable characters; the first has both.
struct Breaks {
    // The ends of what a reader takes as one character: a letter with its accents, a flag, a family.
    std::vector<bool> character;
    // Where a line may wrap, by each script's rules and, for Thai, Lao, Khmer and Burmese, a dictionary.
    std::vector<bool> line;
};
Breaks FindBreaks(std::u32string_view text);

} // namespace engine::Unicode
