#include "engine/ui/text/ShapedText.h"

#include "engine/ui/text/Font.h"

#include <linebreak.h>
#include <raqm.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Boundary = ShapedText::Boundary;

constexpr float UnitsPerEm = Font::ShapingSize * 64;

bool IsBetween(std::uint32_t character, std::uint32_t first, std::uint32_t last)
{
    return character >= first && character <= last;
}

bool IsControl(std::uint32_t character)
{
    return character < U' ' || IsBetween(character, 0x7F, 0x9F) || IsBetween(character, 0x2028, 0x2029);
}

// Accents, joiners and variation selectors only work in the font of the character that they follow.
bool FollowsItsBase(std::uint32_t character)
{
    return IsBetween(character, 0x300, 0x36F) || IsBetween(character, 0x200B, 0x200F) ||
           IsBetween(character, 0xFE00, 0xFE0F);
}

bool IsKana(std::uint32_t character)
{
    return IsBetween(character, 0x3041, 0x30FA);
}

// Thai has no blanks between words. Without a dictionary, these are the places sure to divide syllables:
// before a vowel written in front, and after a closing vowel or the sign for repetition.
bool DividesThaiSyllables(std::uint32_t before, std::uint32_t after)
{
    const bool closes = before == 0xE30 || before == 0xE33 || before == 0xE46;
    return IsBetween(before, 0xE01, 0xE4E) &&
           (IsBetween(after, 0xE40, 0xE44) || (closes && IsBetween(after, 0xE01, 0xE2E)));
}

std::vector<Font*> ChooseFonts(std::span<const std::uint32_t> text, FontWeight weight)
{
    std::vector<Font*> fonts;
    for (const std::uint32_t character : text) {
        const bool keep = !fonts.empty() && FollowsItsBase(character);
        fonts.push_back(keep ? fonts.back() : &FontLibrary::Get().FontFor(character, weight));
    }
    return fonts;
}

// The glyphs' characters count from the start of this text.
std::vector<ShapedText::Glyph> Shape(std::span<const std::uint32_t> text, FontWeight weight)
{
    const std::vector<Font*> fonts = ChooseFonts(text, weight);
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    raqm_set_text(shaper.get(), text.data(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), fonts[i]->FaceForShaping(), i, 1);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Japanese draws many of the characters that it shares with Chinese in its own way.
    raqm_set_language(shaper.get(), std::ranges::any_of(text, IsKana) ? "ja" : "und", 0, text.size());

    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<ShapedText::Glyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(shaped, count))
        glyphs.push_back({fonts[glyph.cluster], glyph.index, glyph.cluster,
                          static_cast<float>(glyph.x_advance) / UnitsPerEm,
                          Vec2(glyph.x_offset, glyph.y_offset) / UnitsPerEm});
    return glyphs;
}

void MarkWords(std::span<const std::uint32_t> text, std::span<ShapedText::Character> characters)
{
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<char> after(text.size());
    set_linebreaks_utf32(text.data(), text.size(), nullptr, after.data());
    for (std::size_t i = 1; i < text.size(); ++i)
        if (characters[i].boundary == Boundary::Cluster &&
            (after[i - 1] == LINEBREAK_ALLOWBREAK || DividesThaiSyllables(text[i - 1], text[i])))
            characters[i].boundary = Boundary::Word;
}

void ShapeParagraph(ShapedText& shaped, ShapedText::Paragraph& paragraph, float fontSize)
{
    std::vector<std::uint32_t> text(shaped.styled.characters.data() + paragraph.begin,
                                    shaped.styled.characters.data() + paragraph.end);
    std::ranges::replace_if(text, IsControl, U' ');

    paragraph.glyphs = Shape(text, shaped.weight);
    for (ShapedText::Glyph& glyph : paragraph.glyphs) {
        glyph.character += paragraph.begin;
        ShapedText::Character& character = shaped.characters[glyph.character];
        const std::optional<float>& quadSize = shaped.styled.styles[glyph.character].quadSize;
        if (quadSize && character.boundary == Boundary::None)
            glyph = {.character = glyph.character, .advance = *quadSize > 0 ? *quadSize / fontSize : 1};
        character.advance += glyph.advance;
        character.boundary = Boundary::Cluster;
    }
    MarkWords(text, std::span(shaped.characters).subspan(paragraph.begin));
}

} // namespace

ShapedText::ShapedText(StyledText text, FontWeight fontWeight, float fontSize)
    : styled(std::move(text)), weight(fontWeight), characters(styled.characters.size())
{
    const std::size_t count = characters.size();
    for (std::size_t begin = 0; count > 0 && begin <= count; begin = paragraphs.back().end + 1) {
        paragraphs.push_back({begin, std::min(styled.characters.find(U'\n', begin), count), {}});
        if (paragraphs.back().end > begin)
            ShapeParagraph(*this, paragraphs.back(), fontSize);
    }
}

} // namespace engine
