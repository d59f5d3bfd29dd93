/*
 * Draws small scenes and checks pixels of the result after image filters, outline passes, debug
 * lines and texture shrinking. Filters are components on the camera's object and run when a
 * picture is captured, while the outline test makes its blits by hand. A unit cube covers 10 by 10
 * pixels, so one pixel is 0.1 units, and the expected positions follow from that.
 */
#include "engine/render/RenderTexture.h"
#include "tests/support/RenderTest.h"

namespace tests {
namespace {

using BlitTest = RenderTest;

// Mixes four samples, each two pixels away across and up or down, in equal parts.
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
    // The cube ends at 0.5. From 0.65 the samples fall at 0.45 and 0.85, so two of the four are
    // white. From 0.85 they fall at 0.65 and 1.05, and none is.
    EXPECT_THAT(PixelAt({0.65f, 2, 0}), Shows(Color::Grey));
    EXPECT_THAT(PixelAt({0.85f, 2, 0}), Shows(Color::Black));

    auto& second = m_camera->Owner().AddComponent<Smear>();
    // The second filter reads what the first one made: at 0.85 two samples find the grey at 0.65
    // and two find black, which gives a quarter.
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
    // From here the camera draws to the screen again; the blue shows where the overlay leaves it
    // alone.
    m_camera->SetTarget(nullptr);
    m_camera->SetBackground(Color::Blue);

    const auto blur = CompiledMaterial("material/outlineblur.mat", "OutlineBlur");
    const auto compose = CompiledMaterial("material/outlinecompose.mat", "OutlineCompose");
    Graphics::Blit(*shapes, mask.get(), *compose, 0);
    // The blur passes go back and forth between two textures, since a pass cannot read the texture
    // it writes.
    Graphics::Blit(*mask, spread.get(), *blur, 0);
    Graphics::Blit(*spread, work.get(), *blur, 1);
    Graphics::Blit(*work, spread.get(), *blur, 2);
    compose->SetColor("_OutlineCol", Color::Green);
    compose->SetTexture("_BlurTex", spread);
    // This pass reads both mask and spread, so work is the one free to take the result. Colour and
    // blur texture must be set before it.
    Graphics::Blit(*mask, work.get(), *compose, 1);
    Graphics::DrawOverlay(work);

    // All 100 pixels of the cube are still red, so the rim lies wholly outside it. It covers the
    // first pixel beyond each tested edge and has ended by 1.2.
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
        // Three units make 30 pixels, give or take one at the ends. The height of 0.05 is half a
        // pixel, which keeps the line in the middle of a row.
        Graphics::DrawDebugLine({0, 0.05f, 0}, {3, 0.05f, 0}, Color::Red);
        EXPECT_NEAR(CountPixels(Capture(), Color::Red), shown ? 30 : 0, 1);
    }
}

// The smaller levels are made from the texture's own pixels, also of odd sizes and of one channel.
TEST_F(BlitTest, AShrunkTextureShowsTheMeanOfItsPixels)
{
    struct Case {
        IVec2 size;
        PixelFormat format;
        std::vector<std::uint8_t> bytes;
        Color shown;
    };
    const Pixel white{255, 255, 255, 255};
    const Pixel black{0, 0, 0, 255};
    const auto pixels = [](std::initializer_list<Pixel> list) {
        std::vector<std::uint8_t> bytes;
        for (const Pixel& pixel : list)
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        return bytes;
    };
    // The first texture has eight white and eight black pixels in a chequered pattern, so reading
    // a single pixel would give one or the other and never grey.
    const std::vector<Case> cases{
        {{4, 4},
         PixelFormat::Rgba,
         pixels({white, black, white, black, black, white, black, white, white, black, white, black, black,
                 white, black, white}),
         Color::Grey},
        {{2, 1}, PixelFormat::Rgba, pixels({white, black}), Color::Grey},
        // The last odd column is left out of the first smaller level.
        {{3, 1}, PixelFormat::Rgba, pixels({white, white, black}), Color::White},
        // One channel is shown as white of that opacity.
        {{2, 2}, PixelFormat::Coverage, {255, 255, 0, 0}, {1, 1, 1, 0.5f}},
    };
    // The target is a single pixel, so the whole texture has to shrink into it and the smallest
    // level is shown.
    const auto target = Graphics::Temporary(IVec2(1));
    for (const Case& test : cases) {
        Texture texture(test.size, test.format);
        texture.Write(IVec2(0), test.size, test.bytes);
        texture.SetFilter(TextureFilter::Mipmapped);
        Graphics::Blit(texture, target.get());
        EXPECT_THAT(target->Read().Pixels()[0], Shows(test.shown)) << test.size.x << "x" << test.size.y;
    }
}

} // namespace
} // namespace tests
