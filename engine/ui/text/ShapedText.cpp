/*
 * Turns styled text into glyphs by way of Raqm. The constructor cuts the text at line feeds and
 * shapes each piece that is not empty: every character gets a font, Raqm lays the piece out, and
 * advances are summed onto the characters where the glyphs start. Those starts also give the
 * boundaries, which the Unicode breaks then refine.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"

#include <raqm.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Boundary = ShapedText::Boundary;

bool IsBetween(std::uint32_t character, std::uint32_t first, std::uint32_t last)
{
    return character >= first && character <= last;
}

bool IsControl(char32_t character)
{
    return character < U' ' || IsBetween(character, 0x7F, 0x9F) || IsBetween(character, 0x2028, 0x2029);
}

// Accents, joiners, variation selectors, the keycap and the tags of a flag only work in the font of the
// character that they follow.
bool FollowsItsBase(std::uint32_t character)
{
    return IsBetween(character, 0x300, 0x36F) || IsBetween(character, 0x200B, 0x200F) ||
           IsBetween(character, 0xFE00, 0xFE0F) || character == 0x20E3 ||
           IsBetween(character, 0xE0020, 0xE007F);
}

bool IsKana(std::uint32_t character)
{
    return IsBetween(character, 0x3041, 0x30FA);
}

std::vector<Font*> ChooseFonts(std::u32string_view text, FontWeight weight)
{
    FontLibrary& library = FontLibrary::Get();
    std::vector<Font*> fonts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Font* const emoji = Unicode::StartsEmoji(text, i) ? library.EmojiFont() : nullptr;
        // An accent or joiner takes the font before it even if another font has it, so "e" and
        // U+0301 are shaped together. At the start of the text it gets a font of its own.
        const bool keep = !fonts.empty() && FollowsItsBase(text[i]);
        fonts.push_back(keep ? fonts.back() : emoji ? emoji : &library.FontFor(text[i], weight));
    }
    return fonts;
}

// The glyphs' characters count from the start of this text.
std::vector<ShapedText::Glyph> Shape(std::u32string_view text, FontWeight weight)
{
    const std::vector<Font*> fonts = ChooseFonts(text, weight);
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    raqm_set_text(shaper.get(), reinterpret_cast<const std::uint32_t*>(text.data()), text.size());
    // Nothing may render with these fonts until the layout is done, since Render ends the shaping
    // size of a face.
    for (std::size_t i = 0; i < text.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), fonts[i]->FaceForShaping(), i, 1);
    // Hinting fits advances to the pixels of one size, and they would not scale evenly to others.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Japanese draws many of the characters that it shares with Chinese in its own way.
    raqm_set_language(shaper.get(), std::ranges::any_of(text, IsKana) ? "ja" : "und", 0, text.size());

    std::size_t count = 0;
    // A failed layout leaves count at 0, so the text gets no glyphs.
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<ShapedText::Glyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        Font* const font = fonts[glyph.cluster];
        const float unitsPerEm = font->ShapingUnitsPerEm();
        glyphs.push_back({font, glyph.index, glyph.cluster, static_cast<float>(glyph.x_advance) / unitsPerEm,
                          Vec2(glyph.x_offset, glyph.y_offset) / unitsPerEm});
    }
    return glyphs;
}

// A glyph may start inside what a reader takes as one character, such as a flag that no font draws as one.
void MarkBoundaries(std::u32string_view text, std::span<ShapedText::Character> characters)
{
    const Unicode::Breaks breaks = Unicode::FindBreaks(text);
    for (std::size_t i = 1; i < text.size(); ++i) {
        Boundary& boundary = characters[i].boundary;
        // Two halves of a flag drawn as two glyphs lose the stop between them. Only a place where
        // a glyph starts can become Word, so no line breaks inside a ligature.
        if (boundary == Boundary::Cluster && !breaks.character[i])
            boundary = Boundary::None;
        else if (boundary == Boundary::Cluster && breaks.line[i])
            boundary = Boundary::Word;
    }
}

void ShapeParagraph(ShapedText& shaped, ShapedText::Paragraph& paragraph, float fontSize)
{
    std::u32string text = shaped.styled.characters.substr(paragraph.begin, paragraph.end - paragraph.begin);
    // Replaced one for one and in a copy, so places still match the styled text.
    std::ranges::replace_if(text, IsControl, U' ');

    paragraph.glyphs = Shape(text, shaped.weight);
    for (ShapedText::Glyph& glyph : paragraph.glyphs) {
        glyph.character += paragraph.begin;
        ShapedText::Character& character = shaped.characters[glyph.character];
        const std::optional<float>& quadSize = shaped.styled.styles[glyph.character].quadSize;
        // The boundary is None only until the character's first glyph is handled. A quad of 29 at
        // font size 58 takes 0.5 em, and one without a size takes 1.
        if (quadSize && character.boundary == Boundary::None)
            glyph = {.character = glyph.character, .advance = *quadSize > 0 ? *quadSize / fontSize : 1};
        // Several glyphs of one character add up; a later letter of a ligature has no glyph and
        // keeps 0 and None.
        character.advance += glyph.advance;
        character.boundary = Boundary::Cluster;
    }
    MarkBoundaries(text, std::span(shaped.characters).subspan(paragraph.begin));
}

} // namespace

ShapedText::ShapedText(StyledText text, FontWeight fontWeight, float fontSize)
    : styled(std::move(text)), weight(fontWeight), characters(styled.characters.size())
{
    const std::size_t count = characters.size();
    // "ab" with a line feed after it counts 3 characters and gives the paragraphs 0 to 2 and 3 to
    // 3, so a final line feed leaves an empty last one.
    for (std::size_t begin = 0; count > 0 && begin <= count; begin = paragraphs.back().end + 1) {
        paragraphs.push_back({begin, std::min(styled.characters.find(U'\n', begin), count), {}});
        if (paragraphs.back().end > begin)
            ShapeParagraph(*this, paragraphs.back(), fontSize);
    }
}

} // namespace engine
