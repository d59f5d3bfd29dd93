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

    // Each line's characters from left to right.
    std::vector<std::string> Lines(std::string_view text, float width) const
    {
        std::map<float, std::string, std::greater<>> lines;
        std::optional<std::size_t> previous;
        for (const TextLayout::Glyph& glyph : Set(text, {width, 1000}).glyphs)
            if (std::exchange(previous, glyph.source) != glyph.source)
                lines[glyph.cell.max.y] += text.substr(glyph.source, glyph.sourceEnd - glyph.source);
        std::vector<std::string> result;
        for (const auto& [top, line] : lines)
            result.push_back(line);
        return result;
    }

    FontLibrary m_fonts;
    TextFormat m_format{.size = 40, .align = TextAlign::TopLeft, .wrap = true};
};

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

    EXPECT_THAT(Lines("عم 12 سر ok", Width("سر ok") + 1), ElementsAre("12 مع", "ok رس"));
}

TEST_F(TextLayoutTest, MeasuresLinesQuadsAndTheEmptyText)
{
    EXPECT_EQ(MeasureText(Shape(""), m_format), Vec2(0));
    EXPECT_EQ(MeasureText(Shape("猫\n猫猫"), m_format), Vec2(80, 100));
    EXPECT_EQ(MeasureText(Shape("猫猫猫"), m_format, 90), Vec2(80, 100));
    EXPECT_EQ(MeasureText(Shape("猫<quad size=60/>"), m_format), Vec2(100, 60));
    m_format.lineSpacing = 2;
    EXPECT_EQ(MeasureText(Shape("猫\n猫"), m_format).y, 150);
}

TEST_F(TextLayoutTest, AlignsInItsBox)
{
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
    EXPECT_FALSE(Set("猫猫猫猫", {160, 40}).overflows);
    EXPECT_TRUE(Set("猫猫猫猫", {160, 30}).overflows);

    m_format.minSize = 20;
    EXPECT_EQ(Set("猫猫猫猫", {120, 50}).fontSize, 30);
    EXPECT_FALSE(Set("猫猫猫猫", {120, 50}).overflows);

    m_format.ellipsis = true;
    const TextLayout cut = Set("猫猫猫猫", {70, 50});
    EXPECT_EQ(cut.fontSize, 20);
    EXPECT_TRUE(cut.overflows);
    ASSERT_EQ(cut.glyphs.size(), 3u);
    EXPECT_EQ(cut.glyphs.back().index, Set("…").glyphs.at(0).index);
    EXPECT_LE(cut.glyphs.back().cell.max.x, 70);
    EXPECT_EQ(Set("مرحبا بالعالم", {70, 50}).glyphs.at(0).index, cut.glyphs.back().index);

    m_format.wrap = true;
    EXPECT_EQ(Set("猫猫猫猫猫猫猫猫", {40, 50}).lineCount, 2u);
    EXPECT_EQ(Set("Einstellungen", {Width("Einstellung"), 500}).lineCount, 1u);
}

TEST_F(TextLayoutTest, TheCaretStandsBetweenCharactersInEitherDirection)
{
    const TextLayout chinese = Set("躲猫猫");
    EXPECT_EQ(chinese.CaretAt(0).min.x, 0);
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
    const std::vector<std::uint8_t> drawn(first.page->Bytes().begin(), first.page->Bytes().end());
    EXPECT_EQ(find(0).uv, first.uv);
    EXPECT_NE(find(1).page, first.page);
    EXPECT_THAT(drawn, testing::Contains(255));
    EXPECT_TRUE(std::ranges::equal(first.page->Bytes(), drawn));
}

} // namespace
} // namespace tests
