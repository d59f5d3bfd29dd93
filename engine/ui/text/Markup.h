#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tags that a text may hold:
//
//     <color=#ff8000>...</color>   a value that is no colour keeps the colour around it
//     <quad size=29/>              a square left free for a picture
//     <href ...>...</href>         only its content is drawn
//
// Anything else that looks like a tag is drawn as it stands.
namespace engine {

// The characters to draw, with what the tags said about each.
struct StyledText {
    // Stands for a <quad> among the characters.
    static constexpr char32_t QuadCharacter = U'\uFFFC';

    struct Style {
        // The byte offset of the character, or of its tag, in the source.
        std::size_t source = 0;
        std::optional<Color> color;
        // The side of a <quad>, 0 when the tag gave none.
        std::optional<float> quadSize;
    };

    // Drawable, as Unicode::Drawable makes them: shaping, breaking and ordering rely on it.
    std::u32string characters;
    std::vector<Style> styles;
    std::size_t sourceSize = 0;

    static StyledText FromMarkup(std::string_view source);
    static StyledText FromPlain(std::string_view source);

    // As the characters read on screen: without the marks that isolate a piece's direction, which show as
    // nothing.
    std::string Readable() const;
};

// Makes a player's text draw literally. It looks the same in a text that has markup turned off.
std::string EscapeMarkup(std::string_view text);
// Sets what a player wrote, such as a name, into a longer line: drawn literally, and isolated so that its
// direction cannot reorder the rest of the line, nor the line's digits and brackets join it.
std::string IsolatedText(std::string_view text);
// What stands between the brackets of each tag that the text holds, in their order.
std::vector<std::string_view> MarkupTags(std::string_view source);
// The text as it reads on screen: without its tags, and as StyledText::Readable.
std::string StripMarkup(std::string_view text);

} // namespace engine
