/*
 * Checks text by its glyphs and by the pixels it leaves in an offscreen window. The fixture gives
 * the canvas an orthographic camera, and CaptureAt resizes the window, runs frames so that the
 * picture has the new size, and reads it back. The drawing tests then count pixels of one pure
 * colour.
 */
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/RenderTest.h"

namespace tests {
namespace {

class TextDrawingTest : public CanvasFixture {
protected:
    TextDrawingTest() : CanvasFixture(WindowMode::Offscreen)
    {
        auto& camera = Object::Create("camera").AddComponent<Camera>();
        camera.SetOrthographic(true);
        m_canvas->SetCamera(&camera);
    }

    Bitmap CaptureAt(IVec2 size)
    {
        Window::Get().Resize(size);
        RunFrames();
        return Graphics::Get().Capture();
    }
};

TEST_F(TextDrawingTest, EveryLanguageHasItsGlyphsInBothWeights)
{
    Build(
        R"(<label><Text text="开始游戏 Start ゲームを始める 開始遊戲 เริ่มเกม Bắt đầu Mulai Начать игру ¿Jugar?
                                Começar Città Déjà Größe ابدأ اللعبة ·×¥★→"/></label>)");
    auto& text = The<Text>("label");
    std::vector<const Font*> fonts[2];
    for (const bool bold : {false, true}) {
        text.SetBold(bold);
        for (const TextLayout::Glyph& glyph : text.GetLayout().glyphs) {
            // Index 0 is a font's glyph for characters it lacks, so it would mean that no font had
            // this one.
            EXPECT_NE(glyph.index, 0u) << text.GetText().substr(glyph.source, glyph.sourceEnd - glyph.source);
            fonts[bold].push_back(glyph.font);
        }
    }
    EXPECT_NE(fonts[0].at(0), fonts[1].at(0));
}

// Stretched or off the pixel grid, the thin strokes would have no pixel of the pure colour.
TEST_F(TextDrawingTest, StrokesAreSharpInAnyWindowAndAtAnyPlace)
{
    Build(R"(<label sizeDelta="301 101"><Text text="E三" size="48" color="#f00"/></label>)");
    // The first window scales the canvas by exactly a half, the second by about 0.58. The odd
    // position below, 10.7 x 0.5 = 5.35 pixels, would blur the strokes if text were not moved to
    // whole pixels.
    for (const IVec2& window : {IVec2(960, 540), IVec2(1111, 777)}) {
        RectOf("label").SetAnchoredPosition({0, 0});
        const int pure = CountPixels(CaptureAt(window), Color::Red);
        EXPECT_GT(pure, 60);
        RectOf("label").SetAnchoredPosition({10.7f, 20.9f});
        EXPECT_EQ(CountPixels(CaptureAt(window), Color::Red), pure);
    }
}

TEST_F(TextDrawingTest, TagsAndEffectsHaveTheirOwnColours)
{
    // The tag's "<" is written as an entity because it stands inside an attribute. The shadow
    // reaches further than the outline, 12 against 6, so some of its blue stays uncovered.
    Build(R"(<label sizeDelta="400 200">
               <Text text="H&lt;color=#0f0>H" size="120" color="#f00" outline="6" outlineColor="#fff"
                     shadow="12 -12" shadowColor="#00f"/>
             </label>)");
    const Bitmap screen = CaptureAt({960, 540});
    for (const Color& color : {Color::Red, Color::Green, Color::White, Color::Blue})
        EXPECT_GT(CountPixels(screen, color), 200);
}

} // namespace
} // namespace tests
