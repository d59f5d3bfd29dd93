#pragma once

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Markup.h"

#include <cstdint>

namespace engine {

// A text turned into glyphs, not yet into lines. Lengths are in ems, so one shaping serves every size.
struct ShapedText {
    struct Glyph {
        // Null for a <quad>.
        Font* font = nullptr;
        std::uint32_t index = 0;
        // The first of the characters that it draws.
        std::size_t character = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    // The characters between two line feeds.
    struct Paragraph {
        std::size_t begin = 0;
        std::size_t end = 0;
        // From left to right. Any run of the characters keeps this order on a line of its own.
        std::vector<Glyph> glyphs;
    };

    // What may happen in front of a character.
    enum class Boundary : std::uint8_t {
        // Nothing: it is drawn as one with the character before.
        None,
        // The caret may stand there, and a word longer than a line may be cut.
        Cluster,
        Word,
    };

    struct Character {
        float advance = 0;
        Boundary boundary = Boundary::None;
    };

    ShapedText() = default;
    // The sizes of quads are meant for a font of this size.
    ShapedText(StyledText text, FontWeight fontWeight, float fontSize);

    // The side of the character's square, or 0 when it is no <quad>.
    float QuadSide(std::size_t character) const
    {
        return styled.styles[character].quadSize ? characters[character].advance : 0;
    }

    StyledText styled;
    FontWeight weight = FontWeight::Regular;
    std::vector<Character> characters;
    // None for the empty text.
    std::vector<Paragraph> paragraphs;
};

} // namespace engine
