/*
 * Projects points, picks the main camera and counts the pixels of small scenes to pin down layers,
 * draw order, render targets, sky and light. The picture tests rest on the fixture's orthographic
 * view: 160 by 100 pixels at 10 pixels to the unit, with the world's origin at pixel (80, 50), y
 * upwards and z away from the camera. A unit cube therefore covers 100 pixels, and the counts
 * below follow from that.
 */
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sky.h"
#include "tests/support/RenderTest.h"

namespace tests {
namespace {

using CameraTest = RenderTest;
using HeadlessCameraTest = EngineTest;

TEST_F(HeadlessCameraTest, ProjectsPointsAndCastsRaysBackThroughThem)
{
    auto& camera = Object::Create("camera").AddComponent<Camera>();
    camera.SetFieldOfView(90);
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEuler({0, 90, 0});
    // Five ahead, one to the right and half the view's height up.
    const Vec3 point(6, 4.5f, 2);
    // The camera looks along +x, so its right is -z. At 90 degrees half the view's height equals
    // the distance, 5, which gives x = 640 + 360 * 1 / 5 = 712 and y = 360 + 360 * 2.5 / 5 = 540.
    // The third number is the distance ahead, negative for what lies behind.
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vec3(640 + 72, 540, 5)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 2, 3}).z, 0);

    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(point));
        // In both projections the ray starts on the near plane, not at the camera's own position.
        EXPECT_NEAR(ray.origin.x, 1 + camera.NearClip(), 1e-4);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(HeadlessCameraTest, FindsTheRunningMainCameraAndDrawsNothing)
{
    auto& camera = Object::Create("camera").AddComponent<Camera>();
    EXPECT_FALSE(Camera::Main());
    camera.Owner().SetTag(std::string(Camera::MainTag));
    EXPECT_EQ(Camera::Main().Get(), &camera);

    camera.SetTarget(Graphics::Temporary({4, 4}));
    camera.Render();
    Graphics::Blit(*camera.Target(), nullptr);
    EXPECT_EQ(CountPixels(camera.Target()->Read(), Color::Clear), 16);

    camera.SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, DrawsTheNearestThingWhereItProjects)
{
    AddCube({3, 2, 0}, MakeMaterial(Color::Red));
    AddCube({3.5f, 2, 2}, MakeMaterial(Color::Green));
    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(113, 70), Shows(Color::Red));
    EXPECT_EQ(CountPixels(picture, Color::Red), 100);
    // Red covers columns 105 to 114 and green, two units behind it, 110 to 119, so half of green
    // is left.
    EXPECT_EQ(CountPixels(picture, Color::Green), 50);

    m_camera->SetOrthographic(false);
    EXPECT_THAT(PixelAt({3, 2, -0.5f}), Shows(Color::Red));
}

TEST_F(CameraTest, ShowsOnlyItsLayersAndWhatReachesIntoView)
{
    const int hidden = Layers::Index("HideLayer");
    AddCube({0, 0, 0}, MakeMaterial(Color::Red)).Owner().SetLayer(hidden);
    AddCube({8.3f, 0, 0}, MakeMaterial(Color::Green));
    m_camera->SetCullingMask(LayerMask::All().Without(hidden));
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 0);
    // The green cube starts at x = 7.8 and the view ends at 8, which leaves 2 columns of 10.
    // Culling by its centre, which is out of view, would lose it.
    EXPECT_EQ(CountPixels(Capture(), Color::Green), 20);
}

TEST_F(CameraTest, ALaterCameraThatClearsDepthDrawsOverTheFirst)
{
    const int top = Layers::Index("UI");
    AddCube({0, 0, 0}, MakeMaterial(Color::Red));
    AddCube({0.5f, 0, 5}, MakeMaterial(Color::Green)).Owner().SetLayer(top);
    Camera& overlay = AddCamera("overlay");
    overlay.SetCullingMask(LayerMask::Only(top));
    overlay.SetClearMode(ClearMode::Depth);
    m_camera->SetCullingMask(LayerMask::All().Without(top));
    // Green lies 5 units behind red, so it covers red's right half thanks to the overlay's depth
    // clear alone.
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 50);

    // Now the overlay goes first, and the clear of m_camera wipes its picture.
    overlay.SetOrder(-1);
    EXPECT_EQ(CountPixels(Capture(), Color::Green), 0);
}

TEST_F(CameraTest, RendersOnDemandIntoATextureThatKeepsItsAlpha)
{
    AddCube({0, 2, 0}, MakeMaterial(Color::Red));
    AddCube({0, -2, 0}, MakeMaterial(Color::Green.WithAlpha(0.5f), "Scene/UnlitTransparent"));
    m_camera->SetEnabled(false);
    m_camera->SetBackground(Color::Clear);
    for (const int samples : {1, 4}) {
        m_camera->SetTarget(std::make_shared<RenderTexture>(IVec2(50), 16, samples));
        Capture();
        // The ordinary frame passes a disabled camera by, so all 50 * 50 pixels are still clear.
        // Render draws with it all the same.
        EXPECT_EQ(CountPixels(m_camera->Target()->Read(), Color::Clear), 2500);

        m_camera->Render();
        const Bitmap picture = m_camera->Target()->Read();
        EXPECT_THAT(picture.At(25, 35), Shows(Color::Red));
        // Half green over nothing leaves the colour scaled by its alpha, and an alpha of 0.5.
        // Blending alpha the way colour is blended would give 0.5 * 0.5 = 0.25.
        EXPECT_THAT(picture.At(25, 15), Shows({0, 0.5f, 0, 0.5f}));
        EXPECT_THAT(picture.At(0, 0), Shows(Color::Clear));
    }
}

TEST_F(CameraTest, TheSkyDeepensUpwardsAndItsHazeSwallowsWhatIsFar)
{
    m_camera->SetOrthographic(false);
    auto& sky = Object::Create("sky").AddComponent<Sky>();
    sky.zenith = Color::Blue;
    sky.horizon = Color::White;
    AddCube({-2, -2, 0}, MakeMaterial(Color::Red));
    AddCube({40, 40, 200}, MakeMaterial(Color::Red)).GetTransform().SetLocalScale(Vec3(20));
    EXPECT_THAT(Capture().At(80, 0), Shows(Color::White));
    EXPECT_LT(Capture().At(80, 99).r, 60);
    EXPECT_THAT(PixelAt({-2, -2, 0}), Shows(Color::Red));
    EXPECT_THAT(PixelAt({40, 40, 200}), Shows(Color::White));
}

TEST(SkyTest, IsDrawnOnlyWhereTheLineOfSightRises)
{
    struct Case {
        float corner, across, upwards;
        std::size_t corners;
        float area;
    };
    // The view is a square from 0 to 1, and a point is above the horizon where corner + across * x
    // + upwards * y is positive. The leaning case keeps x + y > 0.5, which cuts off a triangle of
    // 0.125 and leaves five corners.
    for (const auto& [corner, across, upwards, corners, area] : {
             Case{-1, 0, 2, 4, 0.5f},      // level: the horizon halfway up
             Case{-1.12f, 0, 0.82f, 0, 0}, // looking down, as in a match
             Case{0.2f, 0, 1, 4, 1},       // looking up
             Case{-0.5f, 1, 1, 5, 0.875f}, // leaning to the side
             Case{0.5f, -1, 0, 4, 0.5f},   // on its side, the sky to the left
         }) {
        const std::vector<Vec2> above = Sky::WhereAbove(corner, across, upwards);
        float doubled = 0;
        for (std::size_t i = 0; i < above.size(); ++i) {
            const Vec2& next = above[(i + 1) % above.size()];
            // Each edge adds to twice the area, positive for corners that run anticlockwise, so
            // the check below fixes their order too.
            doubled += above[i].x * next.y - next.x * above[i].y;
        }
        EXPECT_EQ(above.size(), corners) << corner << " " << across << " " << upwards;
        EXPECT_NEAR(doubled / 2, area, 1e-6f) << corner << " " << across << " " << upwards;
    }
}

TEST_F(CameraTest, IsLitByItsRigsLightElseByTheScenesUnlessTheMaterialHasItsOwn)
{
    const auto brightest = [&] {
        const Pixel pixel = PixelAt({0, 0, 0});
        return pixel.r > std::max(pixel.g, pixel.b) ? 'r' : (pixel.g > pixel.b ? 'g' : 'b');
    };
    const std::shared_ptr<Material> material = MakeMaterial(Color::Grey, "Scene/Lit");
    AddCube({0, 0, 0}, material);
    Object& rig = Object::Create("rig");
    auto& lamp = Object::Create("lamp", &rig).AddComponent<Light>();
    lamp.SetLocal(true);
    lamp.SetColor(Color::Green);
    Object::Create("sun").AddComponent<Light>().SetColor(Color::Red);
    EXPECT_EQ(brightest(), 'r');

    m_camera->Owner().SetParent(&rig);
    EXPECT_EQ(brightest(), 'g');

    // The camera still hangs from the rig, so blue has to win over the green lamp. The direction
    // runs from the cube towards the camera, on the side of the face in view.
    material->SetVector("_CharacterLightDir2", {0, 0, -1, 0});
    material->SetColor("_CharacterLightColor2", Color::Blue);
    material->EnableKeyword("PER_OBJECT_LIGHTING");
    EXPECT_EQ(brightest(), 'b');
}

} // namespace
} // namespace tests
