/*
 * Classifies characters and finds text boundaries with the help of ICU. The property checks look
 * at UTF-32 characters directly, but ICU's break iterators read UTF-16, so FindBreaks converts the
 * text, keeps a map from each unit back to its character, and runs Mark once for each kind of
 * boundary. The iterators are kept per thread and lent a text only for the length of one Mark
 * call.
 */
#include "engine/ui/text/Unicode.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::Unicode {
namespace {

using Iterator = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

bool IsBetween(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

bool IsNoncharacter(char32_t character)
{
    // Masking out the lowest bit and the plane catches the last two values of every plane: 0x1FFFF
    // & 0xFFFE is 0xFFFE.
    return IsBetween(character, 0xFDD0, 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
}

bool Has(char32_t character, UProperty property)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

// Opening one takes long, so each thread keeps its own of each kind.
UBreakIterator& Breaker(UBreakIteratorType type)
{
    const auto open = [](UBreakIteratorType kind) {
        UErrorCode status = U_ZERO_ERROR;
        Iterator iterator(ubrk_open(kind, "", nullptr, 0, &status), &ubrk_close);
        if (U_FAILURE(status) || !iterator)
            throw std::runtime_error(std::string("cannot find text boundaries: ") + u_errorName(status));
        return iterator;
    };
    // An iterator holds its text and position, so threads cannot share one. The first call on a
    // thread opens both kinds; if that throws, the next call tries again.
    thread_local const Iterator characters = open(UBRK_CHARACTER);
    thread_local const Iterator lines = open(UBRK_LINE);
    return type == UBRK_CHARACTER ? *characters : *lines;
}

// Marks the characters in front of which the iterator finds a boundary.
void Mark(UBreakIteratorType type, std::u16string_view units, std::span<const std::size_t> characterOfUnit,
          std::vector<bool>& marks)
{
    UBreakIterator& iterator = Breaker(type);
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(&iterator, units.data(), static_cast<std::int32_t>(units.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot find text boundaries: ") + u_errorName(status));
    // The end of the text is a boundary too, but no character follows it, so it is left out.
    for (std::int32_t unit = ubrk_first(&iterator); unit != UBRK_DONE; unit = ubrk_next(&iterator))
        if (static_cast<std::size_t>(unit) < units.size())
            marks[characterOfUnit[unit]] = true;
    // The iterator refers to the caller's units without copying them and outlives them, so it must
    // let go here.
    ubrk_setText(&iterator, nullptr, 0, &status);
}

} // namespace

char32_t Drawable(char32_t character)
{
    const bool surrogate = IsBetween(character, 0xD800, 0xDFFF);
    return surrogate || character > 0x10FFFF || IsNoncharacter(character) ? Replacement : character;
}

bool StartsEmoji(std::u32string_view text, std::size_t place)
{
    const char32_t character = text[place];
    const char32_t next = place + 1 < text.size() ? text[place + 1] : 0;
    // The text variation selector overrules even a character that is a picture by default.
    if (next == U'\uFE0E')
        return false;
    return Has(character, UCHAR_EMOJI_PRESENTATION) ||
           (Has(character, UCHAR_EMOJI) && (next == U'\uFE0F' || next == U'\u20E3'));
}

bool StartsRightToLeft(std::u32string_view text)
{
    // Depth of open isolates; only strong characters at depth 0 decide. A Hebrew word inside an
    // isolate followed by "abc" gives false. A closing mark without an opening one leaves the
    // depth at 0.
    int isolates = 0;
    for (const char32_t character : text) {
        switch (u_charDirection(static_cast<UChar32>(character))) {
        case U_LEFT_TO_RIGHT_ISOLATE:
        case U_RIGHT_TO_LEFT_ISOLATE:
        case U_FIRST_STRONG_ISOLATE: ++isolates; break;
        case U_POP_DIRECTIONAL_ISOLATE: isolates = std::max(isolates - 1, 0); break;
        case U_LEFT_TO_RIGHT:
            if (isolates == 0)
                return false;
            break;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            if (isolates == 0)
                return true;
            break;
        default: break;
        }
    }
    return false;
}

Breaks FindBreaks(std::u32string_view text)
{
    std::u16string units;
    std::vector<std::size_t> characterOfUnit;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i];
        if (character > 0xFFFF) {
            // 0xD7C0 is 0xD800 less 0x10000 >> 10, which saves a subtraction. U+1F600 becomes
            // 0xD83D 0xDE00, and both units map to the same character.
            units += static_cast<char16_t>(0xD7C0 + (character >> 10));
            units += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
            characterOfUnit.insert(characterOfUnit.end(), 2, i);
        } else {
            units += static_cast<char16_t>(character);
            characterOfUnit.push_back(i);
        }
    }
    Breaks breaks{std::vector<bool>(text.size()), std::vector<bool>(text.size())};
    Mark(UBRK_CHARACTER, units, characterOfUnit, breaks.character);
    Mark(UBRK_LINE, units, characterOfUnit, breaks.line);
    return breaks;
}

} // namespace engine::Unicode
