/*
 * Draws simple cubes through a camera that carries an outline or a blur component and counts or
 * samples pixels of the result. The components act while the camera renders, so the tests change a
 * setting, capture and compare. In this stage a unit covers ten pixels of a 160 by 100 picture,
 * which gives the exact counts.
 */
#include "client/fx/camera/DrawOutLine.h"
#include "client/fx/camera/ImageEffect.h"
#include "tests/client/fx/FxStage.h"

namespace tests {
namespace {

using CameraEffectsTest = FxStage;

TEST_F(CameraEffectsTest, TheOutlineRimsOnlyTheOutlinedLayerOnceItHasACameraAndThatLayer)
{
    const int outlined = Layers::Index("OutLine");
    MeshRenderer& prop = AddCube({-3, 0, 0}, MakeMaterial(Color::Red));
    prop.GetTransform().SetLocalScale(Vec3(2));
    prop.Owner().SetLayer(outlined);
    AddCube({3, 0, 0}, MakeMaterial(Color::Blue)).GetTransform().SetLocalScale(Vec3(2));
    auto& outline = m_camera->Owner().AddComponent<DrawOutLine>();
    outline.outlineColor = Color::Yellow;

    const auto rimmed = [&] {
        RunFrames();
        return CountPixels(Capture(), Color::Yellow);
    };
    // Camera and layer are set one at a time, to show that neither alone is enough to draw a rim.
    EXPECT_EQ(rimmed(), 0) << "without a camera";
    outline.SetCamera(m_camera);
    EXPECT_EQ(rimmed(), 0) << "without the layer";
    outline.SetLayer(outlined);
    EXPECT_GT(rimmed(), 60);

    const Bitmap picture = Capture();
    const auto at = [&](const Vec3& point) {
        const Vec3 place = m_camera->WorldToScreen(point);
        return picture.At(Saturate<int>(place.x), Saturate<int>(place.y));
    };
    // A cube of side 2 covers 20 by 20 pixels, so 400 means that the rim lies wholly outside the
    // shape.
    EXPECT_EQ(CountPixels(picture, Color::Red), 400);
    EXPECT_EQ(CountPixels(picture, Color::Blue), 400);
    // The prop spans -4 to -2 across and -1 to 1 upwards; these points lie 0.05 beyond its four
    // edges, half a pixel out. The first clear point below lies as close to the blue cube, which
    // must stay without a rim.
    for (const Vec3& rim : {Vec3(-1.95f, 0, 0), Vec3(-4.05f, 0, 0), Vec3(-3, 1.05f, 0), Vec3(-3, -1.05f, 0)})
        EXPECT_THAT(at(rim), Shows(Color::Yellow)) << rim.x << " " << rim.y;
    for (const Vec3& clear : {Vec3(1.95f, 0, 0), Vec3(-3, 2, 0), Vec3(0, 0, 0)})
        EXPECT_THAT(at(clear), Shows(Color::Black)) << clear.x << " " << clear.y;
    EXPECT_EQ(m_camera->CullingMask(), LayerMask::All()) << "the camera's settings come back";

    outline.Reset();
    EXPECT_EQ(rimmed(), 0);
}

TEST_F(CameraEffectsTest, TheBlurSoftensEdgesAndAtZeroLeavesThePictureAsItIs)
{
    AddCube({-3, 0, 0}, MakeMaterial(Color::White)).GetTransform().SetLocalScale(Vec3(4));
    auto& blur = m_camera->Owner().AddComponent<ImageEffect>();
    RunFrames();
    const Bitmap sharp = Capture();
    // The component is attached but no blur size has been set, so the picture must still be exact:
    // 40 by 40 white pixels.
    EXPECT_EQ(CountPixels(sharp, Color::White), 1600);
    EXPECT_EQ(CountPixels(sharp, Color::Black), 160 * 100 - 1600);

    blur.SetBlurSize(1);
    const Bitmap soft = Capture();
    EXPECT_LT(CountPixels(soft, Color::White), 800);
    const auto brightness = [&](const Vec3& point) {
        const Vec3 place = m_camera->WorldToScreen(point);
        return soft.At(Saturate<int>(place.x), Saturate<int>(place.y)).r;
    };
    // The cube ends at x = -1. Its middle stays bright, a point four pixels outside the edge turns
    // grey, and one fifty pixels away stays dark.
    EXPECT_GT(brightness({-3, 0, 0}), 120);
    EXPECT_THAT(brightness({-0.6f, 0, 0}), testing::AllOf(testing::Gt(20), testing::Lt(235)));
    EXPECT_LT(brightness({4, 0, 0}), 5);

    blur.SetBlurSize(0);
    EXPECT_TRUE(std::ranges::equal(Capture().Pixels(), sharp.Pixels()));
}

} // namespace
} // namespace tests
