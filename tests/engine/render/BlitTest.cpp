#include "engine/render/RenderTexture.h"
#include "tests/support/RenderTest.h"

namespace tests {
namespace {

using BlitTest = RenderTest;

struct Smear final : Component, ImageFilter {
    void FilterImage(const RenderTexture& source, RenderTexture* destination) override
    {
        Graphics::BlitTaps(source, destination, Material("Custom/ImageEffect"),
                           {{{-2, -2}, {-2, 2}, {2, 2}, {2, -2}}});
    }
};

TEST_F(BlitTest, RunningFiltersReworkTheCamerasPictureInTurn)
{
    AddCube({0, 2, 0}, MakeMaterial(Color::White));
    auto& first = m_camera->Owner().AddComponent<Smear>();
    EXPECT_THAT(PixelAt({0, 2, 0}), Shows(Color::White));
    EXPECT_THAT(PixelAt({0.65f, 2, 0}), Shows(Color::Grey));
    EXPECT_THAT(PixelAt({0.85f, 2, 0}), Shows(Color::Black));

    auto& second = m_camera->Owner().AddComponent<Smear>();
    EXPECT_THAT(PixelAt({0.85f, 2, 0}), Shows({0.25f, 0.25f, 0.25f}));

    first.SetEnabled(false);
    second.SetEnabled(false);
    EXPECT_EQ(CountPixels(Capture(), Color::White), 100);
}

TEST_F(BlitTest, TheOutlinePassesLayARimOverTheScreenForOneFrame)
{
    AddCube({0, 2, 0}, MakeMaterial(Color::Red));
    const auto shapes = Graphics::Temporary(ScreenSize, 1);
    const auto mask = Graphics::Temporary(ScreenSize);
    const auto spread = Graphics::Temporary(ScreenSize);
    const auto work = Graphics::Temporary(ScreenSize);
    m_camera->SetTarget(shapes);
    m_camera->SetBackground({1, 0, 1});
    m_camera->Render();
    m_camera->SetTarget(nullptr);
    m_camera->SetBackground(Color::Blue);

    const auto blur = CompiledMaterial("material/outlineblur.mat", "OutlineBlur");
    const auto compose = CompiledMaterial("material/outlinecompose.mat", "OutlineCompose");
    Graphics::Blit(*shapes, mask.get(), *compose, 0);
    Graphics::Blit(*mask, spread.get(), *blur, 0);
    Graphics::Blit(*spread, work.get(), *blur, 1);
    Graphics::Blit(*work, spread.get(), *blur, 2);
    compose->SetColor("_OutlineCol", Color::Green);
    compose->SetTexture("_BlurTex", spread);
    Graphics::Blit(*mask, work.get(), *compose, 1);
    Graphics::DrawOverlay(work);

    EXPECT_EQ(CountPixels(Capture(), Color::Red), 100);
    EXPECT_THAT(PixelAt({0.55f, 2, 0}), Shows(Color::Green));
    EXPECT_THAT(PixelAt({0, 2.55f, 0}), Shows(Color::Green));
    EXPECT_THAT(PixelAt({1.2f, 2, 0}), Shows(Color::Blue));
    RunFrames();
    EXPECT_EQ(CountPixels(Capture(), Color::Green), 0);
}

TEST_F(BlitTest, DebugLinesShowOnlyWhenSwitchedOn)
{
    for (const bool shown : {false, true}) {
        Graphics::Get().ShowDebugLines(shown);
        Graphics::DrawDebugLine({0, 0.05f, 0}, {3, 0.05f, 0}, Color::Red);
        EXPECT_NEAR(CountPixels(Capture(), Color::Red), shown ? 30 : 0, 1);
    }
}

} // namespace
} // namespace tests
