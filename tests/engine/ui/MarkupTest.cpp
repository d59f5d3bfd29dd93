/*
 * Checks how source text with tags becomes the characters, styles and plain strings that are
 * drawn. StyledText is the parsed form, with one style per character; StripMarkup and MarkupTags
 * give the two halves, what is drawn and what is swallowed. EscapeMarkup and IsolatedText go the
 * other way and make typed text come through the parser unchanged.
 */
#include "engine/ui/text/Markup.h"

#include "engine/ui/text/Unicode.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace engine;

TEST(Markup, SwallowsItsTagsAndDrawsAnythingElse)
{
    // A piece in angle brackets is swallowed only if its name is known and it is closed; otherwise
    // it is drawn as it stands. Noncharacters become one replacement each, and an encoded
    // surrogate one per byte, hence 3 + 3 = 6.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>红</color>字", "红字"},
        {"<color=>a</color><color=#>b</color>", "ab"},
        {"<href color=7FFF00FF content=3,12><color=#7FFF00>link</color></href>", "link"},
        {"a<quad material=2 size=29 x=0.1/>b", "a\uFFFCb"},
        {"</color>stray<color=red>open", "strayopen"},
        {"1 < 2 > 0 <3 <b>x</b> <> </> <quadrant>", "1 < 2 > 0 <3 <b>x</b> <> </> <quadrant>"},
        {"<<color=red>>", "<>"},
        {"cut <color=#ff", "cut <color=#ff"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"\xff<", "\uFFFD<"},
        {"\uFFFF\uFDD0\U0010FFFE\xED\xB0\x80.", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD."},
        // The marks that isolate a piece show as nothing.
        {"\u2068Ann\u2069:\u2066a\u2067b\u2069", "Ann:ab"},
    };
    for (const auto& [source, drawn] : cases)
        EXPECT_EQ(StripMarkup(source), drawn) << source;
}

TEST(Markup, CharactersAreDrawableWithOrWithoutMarkup)
{
    // Besides the "<" this gives 1 + 3 + 4 = 8 replacements: two noncharacters, three surrogate
    // bytes, and four bytes of a value beyond U+10FFFF.
    const std::string source = "\uFFFF<\U0010FFFE\xED\xB0\x80\xF4\x90\x80\x80";
    const std::u32string drawable(1, Unicode::Replacement);
    EXPECT_EQ(StyledText::FromPlain(source).characters,
              drawable + U"<" + std::u32string(8, Unicode::Replacement));
    EXPECT_EQ(StyledText::FromMarkup(source).characters, StyledText::FromPlain(source).characters);
}

TEST(Markup, ListsTheTagsItSwallowsAndNoOthers)
{
    const std::string source = "<b><color=#ff0000>红</color>" + EscapeMarkup("<color=red>") +
                               "<quad size=29/><href x=1>a</href> <quadrant> <color=#ff";
    EXPECT_THAT(MarkupTags(source),
                testing::ElementsAre("color=#ff0000", "/color", "quad size=29/", "href x=1", "/href"));
}

TEST(Markup, ColoursNestAndCharactersKnowTheirSource)
{
    const StyledText text =
        StyledText::FromMarkup("é<color=#f00>b<color=#00f>c</color><color=>d</color></color>e");

    ASSERT_EQ(text.characters, U"ébcde");
    const std::optional<Color> colors[] = {std::nullopt, Color::Red, Color::Blue, Color::Red, std::nullopt};
    for (std::size_t i = 0; i < text.styles.size(); ++i)
        EXPECT_EQ(text.styles[i].color, colors[i]) << i;
    // The source counts bytes: 2 for the é and 12 for the tag before the b.
    EXPECT_EQ(text.styles[1].source, 14u);
}

TEST(Markup, EscapedTextIsDrawnLiterally)
{
    // The unfinished tag at the end could swallow the real closing tag behind it, and the closing
    // tag at the front could end the blue.
    const std::string typed = "</color><quad size=500/><color=red>x <color=";
    const StyledText line = StyledText::FromMarkup("<color=#00f>" + EscapeMarkup(typed) + "</color>");

    EXPECT_EQ(line.characters, StyledText::FromPlain(typed).characters);
    EXPECT_EQ(line.styles.back().color, Color::Blue);
}

TEST(Markup, AnIsolatedTextIsLiteralAndKeepsItsDirectionToItself)
{
    // The literal is split because "abc" are hex digits and would otherwise be read as part of the
    // \xAE escape.
    const std::string name = "<color=red>\xE2\x80\xAE"
                             "abc";
    const StyledText line = StyledText::FromMarkup("<color=#00f>" + IsolatedText(name) + "</color>:hi");

    EXPECT_EQ(line.characters, U"\u2068" + StyledText::FromPlain(name).characters + U"\u2069:hi");
    EXPECT_EQ(line.styles[1].color, Color::Blue);
    EXPECT_EQ(line.Readable(), StyledText::FromPlain(name).Readable() + ":hi");
}

} // namespace
} // namespace tests
