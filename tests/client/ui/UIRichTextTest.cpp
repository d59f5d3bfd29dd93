/*
 * Checks that emoji tokens such as .01. become a single placeholder character, that a square of
 * the atlas is drawn there, and that sizes take it into account. The fixture builds a text from a
 * tab-separated index and a texture of its own, and picks the emoji out of the drawn quads by that
 * texture. The last test runs the faces of the game's picker against the built-in index.
 */
#include "client/ui/framework/UIRichText.h"

#include "client/config/ConfigManager.h"
#include "client/config/PresentationTables.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

#include <algorithm>
#include <set>

namespace tests {
namespace {

class UIRichTextTest : public ClientTest {
protected:
    UIRichText& AddText(std::shared_ptr<TextAsset> index)
    {
        auto& text = Object::Create<RectTransform>("line").AddComponent<UIRichText>();
        text.SetFontSize(24);
        text.SetEmojis(std::move(index), m_atlas);
        return text;
    }

    // The default index is untidy on purpose: a first line whose .00. must not become a token, an
    // empty line, a Windows line ending and a row without columns.
    UIRichText&
    AddText(std::string index = "name\t.00.\t1\t0\t0\t1\n\nsmile\t.01.\t1\t0.5\t0.25\t0.25\r\nshort\n")
    {
        return AddText(std::make_shared<TextAsset>(std::move(index)));
    }

    std::vector<Quad> EmojisOf(UIRichText& text) const
    {
        std::vector<Quad> emojis;
        std::ranges::copy_if(text.GetQuads().All(), std::back_inserter(emojis),
                             [&](const Quad& quad) { return quad.texture == m_atlas; });
        return emojis;
    }

    std::shared_ptr<Texture> m_atlas = std::make_shared<Texture>(IVec2(4));
};

TEST_F(UIRichTextTest, ReplacesTheTokensOfTheFirstIndexOnly)
{
    UIRichText& text = AddText();
    // Tokens are taken from left to right and share no dots. In "..01..01.01." the first dot
    // stays, two tokens follow, and the remaining "01." has lost its opening dot to the token
    // before it.
    const std::pair<const char*, const char*> cases[] = {
        {"你好.01.there", "你好\uFFFCthere"},
        {"..01..01.01.", ".\uFFFC\uFFFC01."},
        {".00. .02. .1. .01", ".00. .02. .1. .01"},
        {"<href color=FF content=3,1><color=#f00>.01.</color></href>", "\uFFFC"},
    };
    for (const auto& [typed, drawn] : cases) {
        text.SetText(typed);
        EXPECT_EQ(text.PlainText(), drawn);
        EXPECT_EQ(text.GetText(), typed);
    }

    UIRichText& later = AddText("header\nwink\t.02.\t1\t0\t0\t0.5");
    later.SetText(".01..02.");
    // This text brought an index with .02., yet .01. is what gets replaced: the index read first
    // goes on serving later texts.
    EXPECT_EQ(later.PlainText(), "\uFFFC.02.");

    later.SetEmojis(nullptr, nullptr);
    EXPECT_TRUE(later.GetQuads().All().empty());
}

TEST_F(UIRichTextTest, DrawsAnUntintedSquareOfTheAtlasWhereverTheTextStands)
{
    UIRichText& text = AddText();
    text.GetRect().SetSizeDelta({300.3f, 50.7f});
    text.SetColor(Color::Red.WithAlpha(0.5f));
    // Right-to-left text and a quad tag of its own size stand around the emoji; neither may be
    // counted as one.
    text.SetText("<color=#00f>مرحبا</color> .01. <quad size=40/>");

    const std::vector<Quad> emojis = EmojisOf(text);
    ASSERT_EQ(emojis.size(), 1u);
    const auto& corners = emojis[0].corners;
    EXPECT_EQ(corners[2].position - corners[0].position, Vec2(29));
    // The square starts at 0.5 by 0.25 and is 0.25 wide. Each edge moves in by a 64th of that, so
    // u runs from 0.50390625 to 0.74609375 and sampling stays inside the square.
    EXPECT_EQ(corners[0].uv, Vec2(0.5f, 0.25f) + 0.25f / 64);
    EXPECT_EQ(corners[2].uv, Vec2(0.75f, 0.5f) - 0.25f / 64);
    // The text's red is ignored, but its transparency is kept.
    EXPECT_EQ(emojis[0].color, Color::White.WithAlpha(0.5f));
}

TEST_F(UIRichTextTest, PreferredSizesHoldRightAfterTheTextIsSet)
{
    UIRichText& text = AddText();
    // An inactive object shows that the sizes do not wait for the text to be drawn.
    text.Owner().SetActive(false);
    text.SetWrap(true);
    EXPECT_EQ(text.PreferredHeight(), 0);

    text.SetText("猫.01.");
    EXPECT_EQ(text.PreferredWidth(), 24 + 29);
    EXPECT_EQ(text.PreferredHeight(), 30 + 4);

    text.SetText("猫猫猫猫猫");
    // Five characters need 120, but the preferred width stops at 100. Four of them take 96, so the
    // fifth wraps and there are two lines of 30. GetStringLen does not wrap: 6 × 24 = 144.
    EXPECT_EQ(text.Measure(AxisX).preferred, 100);
    EXPECT_EQ(text.Measure(AxisY).preferred, 60 + 4);
    EXPECT_EQ(text.GetStringLen("猫猫猫猫猫猫"), 144);
}

TEST_F(UIRichTextTest, EveryFaceOfThePickerIsInTheAtlas)
{
    LoadTables();
    UIRichText& text = AddText(AssetLibrary::BuiltIn<TextAsset>("emoji_index"));
    std::set<std::pair<float, float>> squares;
    for (const FaceCfg* face : ConfigManager::Get<FaceCfgLoader>()->GetFaceList()) {
        text.SetText(face->flag);
        const std::vector<Quad> emojis = EmojisOf(text);
        ASSERT_EQ(emojis.size(), 1u) << face->flag;
        // Fails when two faces share a square, since the set then already holds that corner.
        EXPECT_TRUE(squares.emplace(emojis[0].corners[0].uv.x, emojis[0].corners[0].uv.y).second);
    }
    // An empty face list would pass the loop without checking anything.
    EXPECT_FALSE(squares.empty());
}

} // namespace
} // namespace tests
