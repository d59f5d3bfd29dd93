#include "engine/ui/text/TextLayout.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    ShapedText Shape(std::string_view text) const
    {
        return {StyledText::FromMarkup(text), FontWeight::Regular, m_format.size};
    }

    TextLayout Set(std::string_view text, Vec2 box = {1000, 1000}) const
    {
        return {Shape(text), m_format, box};
    }
    float Width(std::string_view text) const { return MeasureText(Shape(text), m_format).x; }

    // Each line's characters from left to right. Those without width, such as isolates, are left out.
    std::vector<std::string> Lines(std::string_view text, float width) const
    {
        // Keyed by the top of the cell, highest first because y grows upwards. Glyphs of one line
        // must share exactly the same top, and a line without visible glyphs gets no entry.
        std::map<float, std::string, std::greater<>> lines;
        // Neighbouring glyphs of one character share a source, and its text must be added once.
        // Widthless glyphs fail the first test and leave this unchanged.
        std::optional<std::size_t> previous;
        for (const TextLayout::Glyph& glyph : Set(text, {width, 1000}).glyphs)
            if (glyph.cell.Width() > 0 && std::exchange(previous, glyph.source) != glyph.source)
                lines[glyph.cell.max.y] += text.substr(glyph.source, glyph.sourceEnd - glyph.source);
        std::vector<std::string> result;
        for (const auto& [top, line] : lines)
            result.push_back(line);
        return result;
    }

    FontLibrary m_fonts;
    // GoogleTest builds a new fixture for each test, so changes made here never reach the next
    // one.
    TextFormat m_format{.size = 40, .align = TextAlign::TopLeft, .wrap = true};
};

// A word too long for its line is split between letters. Three Chinese characters would fit, but
// the comma may not begin a line and takes the character before it along. Thai breaks between
// words even where more letters would fit. With no width at all a line still takes one character,
// and a final newline opens a fourth, empty line.
TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows)
{
    EXPECT_THAT(Lines("one two three", Width("one two")), ElementsAre("one two", "three"));
    EXPECT_THAT(Lines("mmmmm", Width("mm")), ElementsAre("mm", "mm", "m"));
    EXPECT_THAT(Lines("躲猫猫，开始", Width("躲猫猫")), ElementsAre("躲猫", "猫，开", "始"));
    EXPECT_THAT(Lines("เริ่มเกม", Width("เริ่มเก")), ElementsAre("เริ่ม", "เกม"));
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
    EXPECT_EQ(Set("a\n\nb\n").lineCount, 4u);
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsRightToLeftLineByLine)
{
    const TextLayout joined = Set("ععع");
    ASSERT_EQ(joined.glyphs.size(), 3u);
    EXPECT_NE(joined.glyphs[0].index, joined.glyphs[1].index);
    EXPECT_NE(joined.glyphs[1].index, joined.glyphs[2].index);

    // Lines are filled in reading order and each is then reordered by itself, so the first word
    // stays on the upper line, at its right end, while 12 keeps its digits in order.
    EXPECT_THAT(Lines("عم 12 سر ok", Width("سر ok") + 1), ElementsAre("12 مع", "ok رس"));
}

TEST_F(TextLayoutTest, MeasuresLinesQuadsAndTheEmptyText)
{
    EXPECT_EQ(MeasureText(Shape(""), m_format), Vec2(0));
    // Two lines of 50 make 100, and the wider one gives 80. Below, a third character would reach
    // 120, past the limit of 90, and wraps; a quad of 60 raises its line from 50 to 60.
    EXPECT_EQ(MeasureText(Shape("猫\n猫猫"), m_format), Vec2(80, 100));
    EXPECT_EQ(MeasureText(Shape("猫猫猫"), m_format, 90), Vec2(80, 100));
    EXPECT_EQ(MeasureText(Shape("猫<quad size=60/>"), m_format), Vec2(100, 60));
    // The spacing counts between lines but not after the last: 2 * 50 + 50 = 150.
    m_format.lineSpacing = 2;
    EXPECT_EQ(MeasureText(Shape("猫\n猫"), m_format).y, 150);
}

TEST_F(TextLayoutTest, AlignsInItsBox)
{
    // Lower left corners of a cell 40 by 50: at the top 150 - 50 = 100, in the centre (200 - 40) /
    // 2 = 80 and (150 - 50) / 2 = 50.
    const std::pair<TextAlign, Vec2> cases[] = {
        {TextAlign::TopLeft, {0, 100}}, {TextAlign::Center, {80, 50}}, {TextAlign::BottomRight, {160, 0}}};
    for (const auto& [align, corner] : cases) {
        m_format.align = align;
        EXPECT_EQ(Set("猫", {200, 150}).glyphs.at(0).cell.min, corner);
    }
}

TEST_F(TextLayoutTest, ShrinksToFitThenCutsOff)
{
    m_format.wrap = false;
    // Four characters are exactly 160 wide, which still fits. The line of 50 passes in a height of
    // 40 but not in 30, so the full line height is not what decides.
    EXPECT_FALSE(Set("猫猫猫猫", {160, 40}).overflows);
    EXPECT_TRUE(Set("猫猫猫猫", {160, 30}).overflows);

    m_format.minSize = 20;
    // The largest size at which four characters fit into 120 is 120 / 4 = 30.
    EXPECT_EQ(Set("猫猫猫猫", {120, 50}).fontSize, 30);
    EXPECT_FALSE(Set("猫猫猫猫", {120, 50}).overflows);

    m_format.ellipsis = true;
    // Even at the minimum of 20 the text needs 80 of the 70, so it is cut to two characters and
    // the ellipsis.
    const TextLayout cut = Set("猫猫猫猫", {70, 50});
    EXPECT_EQ(cut.fontSize, 20);
    EXPECT_TRUE(cut.overflows);
    ASSERT_EQ(cut.glyphs.size(), 3u);
    EXPECT_EQ(cut.glyphs.back().index, Set("…").glyphs.at(0).index);
    EXPECT_LE(cut.glyphs.back().cell.max.x, 70);
    // Glyphs run from left to right, so text read from the right has its ellipsis first.
    EXPECT_EQ(Set("مرحبا بالعالم", {70, 50}).glyphs.at(0).index, cut.glyphs.back().index);

    m_format.wrap = true;
    // At size 20 two characters fit on a line, and all eight would need four lines of 25; the box
    // holds two.
    EXPECT_EQ(Set("猫猫猫猫猫猫猫猫", {40, 50}).lineCount, 2u);
    // The height would allow a break, but a word slightly too wide is shrunk to stay whole.
    EXPECT_EQ(Set("Einstellungen", {Width("Einstellung"), 500}).lineCount, 1u);
}

TEST_F(TextLayoutTest, TheCaretStandsBetweenCharactersInEitherDirection)
{
    const TextLayout chinese = Set("躲猫猫");
    EXPECT_EQ(chinese.CaretAt(0).min.x, 0);
    // Places are byte offsets, three to a Chinese character: 6 is after the second one, at 80. The
    // edge nearest to 55 is 40, which is byte 3.
    EXPECT_EQ(chinese.CaretAt(6).min.x, 80);
    EXPECT_EQ(chinese.CaretNearest({55, 0}), 3u);
    EXPECT_EQ(chinese.CaretNearest({900, 0}), 9u);

    const TextLayout arabic = Set("عم ");
    EXPECT_NEAR(arabic.CaretAt(0).min.x, Width("عم "), 1);
    EXPECT_EQ(arabic.CaretAt(5).min.x, 0);
    EXPECT_EQ(arabic.CaretNearest(arabic.CaretAt(2).min), 2u);
}

TEST_F(TextLayoutTest, AFullAtlasPageStaysWithItsUsers)
{
    GlyphAtlas atlas(64);
    const TextLayout text = Set("躲猫");
    const auto find = [&](std::size_t i) {
        return atlas.Find(*text.glyphs[i].font, text.glyphs[i].index, {40});
    };

    const GlyphAtlas::Entry first = find(0);
    // Copied before the second glyph is drawn, so that the last check can tell whether the first
    // page was touched.
    const std::vector<std::uint8_t> drawn(first.page->Bytes().begin(), first.page->Bytes().end());
    EXPECT_EQ(find(0).uv, first.uv);
    EXPECT_NE(find(1).page, first.page);
    EXPECT_THAT(drawn, testing::Contains(255));
    EXPECT_TRUE(std::ranges::equal(first.page->Bytes(), drawn));
}

TEST_F(TextLayoutTest, EmojiAreDrawnInColourAtTheSizeOfTheirLine)
{
    GlyphAtlas atlas;
    const TextLayout text = Set("a👍🏽");
    ASSERT_EQ(text.glyphs.size(), 2u);
    EXPECT_NEAR(text.glyphs[1].cell.Width(), 50, 1);

    const GlyphAtlas::Entry letter = atlas.Find(*text.glyphs[0].font, text.glyphs[0].index, {40});
    const GlyphAtlas::Entry emoji = atlas.Find(*text.glyphs[1].font, text.glyphs[1].index, {40});
    EXPECT_FALSE(letter.coloured);
    ASSERT_TRUE(emoji.coloured);
    EXPECT_EQ(emoji.page->GetPixelFormat(), PixelFormat::Rgba);
    EXPECT_NEAR(emoji.place.Width(), 50, 2);
    EXPECT_NEAR(emoji.place.Height(), 48, 2);
    // The thumb is brown, not grey.
    const auto bytes = emoji.page->Bytes();
    bool brown = false;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        brown |= bytes[i + 3] == 255 && bytes[i] > bytes[i + 2] + 40;
    EXPECT_TRUE(brown);
    EXPECT_FALSE(atlas.Find(*text.glyphs[1].font, text.glyphs[1].index, {40, 0, 2}).page);
}

// What other players send: a name and a message as the chat composes them, in a bubble of that width.
TEST_F(TextLayoutTest, NoLineBreaksTheTextStack)
{
    struct Case {
        std::string_view what;
        std::string name;
        std::string message;
        std::vector<std::string> lines;
        // Glyphs drawn as coloured pictures.
        std::size_t pictures = 0;
        // The bubble is as wide as this, or else wide.
        std::string_view fits = "";
    };
    const std::string word(40, 'w');
    const std::string override = "\xE2\x80\xAE";
    // A flag, a family or a keycap is several code points but one picture. Each broken byte
    // becomes one replacement character, hence three in the name and five in the message. The
    // override turns "evil" round but must not reach the colon or the message.
    const Case cases[] = {
        {"a flag beside text", "Ann", "go 🇯🇵 go", {"Ann:go 🇯🇵 go"}, 1},
        {"a flag of tags", "Ann", "🏴󠁧󠁢󠁥󠁮󠁧󠁿!", {"Ann:🏴󠁧󠁢󠁥󠁮󠁧󠁿!"}, 1},
        {"a family joined by ZWJ", "👨‍👩‍👧‍👦", "hi", {"👨‍👩‍👧‍👦:hi"}, 1},
        {"skin tones", "Bo", "👍🏽👋🏿", {"Bo:👍🏽👋🏿"}, 2},
        {"keycaps", "Bo", "#️⃣1️⃣", {"Bo:#️⃣1️⃣"}, 2},
        {"a symbol asked to look like text", "Bo", "☺︎", {"Bo:☺︎"}},
        {"noncharacters", "a\uFFFF", "\uFDD0b\U0001FFFF", {"a\uFFFD:\uFFFDb\uFFFD"}},
        {"lone surrogates and broken bytes",
         "\xED\xA0\x80",
         "x\xF4\x90\x80\x80\xC0",
         {"\uFFFD\uFFFD\uFFFD:x\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}},
        {"a right-to-left override in a name", override + "evil", "hello", {"live:hello"}},
        {"an Arabic name before digits", "علي", "12 ok", {"يلع:12 ok"}},
        {"an Arabic name before brackets", "علي", "(LV.1)", {"يلع:(LV.1)"}},
        {"Thai words", "", "เริ่มเกมกันเถอะ", {":เริ่มเกม", "กันเถอะ"}, 0, ":เริ่มเกมกั"},
        {"Lao words", "", "ສະບາຍດີທຸກຄົນ", {":ສະບາຍດີ", "ທຸກຄົນ"}, 0, ":ສະບາຍດີທຸ"},
        {"Khmer words", "", "សួស្តីពិភពលោក", {":សួស្តី", "ពិភពលោក"}, 0, ":ពិភពលោក"},
        {"Burmese words", "", "မင်္ဂလာပါကမ္ဘာ", {":မင်္ဂလာ", "ပါကမ္ဘာ"}, 0, ":မင်္ဂလာ"},
        {"Chinese", "小明", "躲猫猫，开始", {"小明:躲猫", "猫，开始"}, 0, "小明:躲猫"},
        {"combining marks", "Z\u0351\u0352\u0353", "a\u0300\u0301", {"Z\u0351\u0352\u0353:a\u0300\u0301"}},
        {"a very long word",
         "Bo",
         word,
         {"Bo:" + word.substr(0, 17), word.substr(17, 18), word.substr(35)},
         0,
         "Bo:wwwwwwwwwwwwwwwww"},
    };
    for (const Case& line : cases) {
        SCOPED_TRACE(line.what);
        const float width = line.fits.empty() ? 1000 : Width(line.fits) + 1;
        const std::string composed = "<color=#EFE714>" + IsolatedText(line.name) + "</color>:" + line.message;
        const TextLayout layout = Set(composed, {width, 1000});
        std::vector<std::string> lines = Lines(composed, width);
        // Lines cuts raw bytes out of the composed string; this is what turns broken ones into the
        // expected U+FFFD.
        for (std::string& shown : lines)
            shown = StripMarkup(shown);
        EXPECT_THAT(lines, testing::ElementsAreArray(line.lines));
        EXPECT_FALSE(layout.overflows);
        EXPECT_EQ(std::ranges::count(layout.glyphs, FontLibrary::Get().EmojiFont(), &TextLayout::Glyph::font),
                  line.pictures);
        // Each glyph has to come from the start of a decoded character, never from inside one or
        // from a tag.
        const std::vector<StyledText::Style> characters = StyledText::FromMarkup(composed).styles;
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            EXPECT_TRUE(glyph.cell.max.x <= width &&
                        std::ranges::find(characters, glyph.source, &StyledText::Style::source) !=
                            characters.end());
    }
}

} // namespace
} // namespace tests
