/*
 * Draws small scenes and reads pixels back to check outlines, material copies, merged static
 * geometry, textures, skins, blob shadows and the order of see-through things. The scale is 10
 * pixels to the unit, so a unit cube seen from the front covers 100 pixels. Most tests capture a
 * picture, change one thing on a live object and capture again, so the order of the steps matters:
 * later expectations build on the earlier changes. The sorting of floors is checked on bare index
 * and position arrays.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/Texture.h"
#include "tests/support/RenderTest.h"

#include <algorithm>

namespace tests {
namespace {

using MeshRendererTest = RenderTest;

TEST_F(MeshRendererTest, AnExtraMaterialDrawsAnUnbrokenOutline)
{
    const std::shared_ptr<Material> outline = CompiledMaterial("material/hightlight.mat", "hightlight");
    outline->SetFloat("_OutlineFactor", 0.08f);
    MeshRenderer& cube = AddCube({0, 0, 0}, MakeMaterial(Color::Red));
    cube.GetTransform().SetLocalScale(Vec3(4));
    cube.SetMaterials({cube.Materials().front(), outline});

    // The face is 4 units wide, 40 by 40 pixels, and must stay wholly red: the outline may show
    // outside it but not across it.
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 1600);
    // The face ends at 2, so these points lie just past its right, lower and upper left edges. The
    // last is at a corner, where an outline pushed out face by face would leave a gap.
    for (const Vec3& rim : {Vec3(2.1f, 0, 0), Vec3(0, -2.1f, 0), Vec3(-2.1f, 2.1f, 0)})
        EXPECT_THAT(PixelAt(rim), Shows(outline->GetColor("_Color")));
    EXPECT_THAT(PixelAt({2.5f, 0, 0}), Shows(Color::Black));
}

TEST_F(MeshRendererTest, OwnMaterialsAreCopiedOnceAndKeepTheirNames)
{
    const std::shared_ptr<Material> shared = MakeMaterial(Color::Red);
    shared->SetName("paint");
    MeshRenderer& cube = AddCube({0, 0, 0}, shared);
    AddCube({2, 0, 0}, shared);

    const std::shared_ptr<Material> own = cube.OwnMaterial();
    own->SetColor("_Color", Color::Green);
    EXPECT_EQ(own->Name(), "paint");
    // The second call hands back the copy made by the first. A fresh copy each time would lose the
    // green set through the earlier pointer.
    EXPECT_EQ(cube.OwnMaterial(), own);
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(Color::Green));
    EXPECT_THAT(PixelAt({2, 0, 0}), Shows(Color::Red));
}

TEST_F(MeshRendererTest, MergedWallsStillFadeHideAndMoveOneByOne)
{
    Object& map = Object::Create("map");
    map.AddComponent<StaticGeometry>();
    std::vector<MeshRenderer*> walls;
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f})
        walls.push_back(&AddCube({x, 0, 0}, MakeMaterial(Color::Red, "Scene/Lit"), &map));
    AddCube({0, 0, 3}, MakeMaterial(Color::Blue), &map);
    walls[0]->GetTransform().SetLocalEuler({30, 40, 0});
    // This picture is taken before RunFrames and serves as the reference: the one after it has to
    // match pixel for pixel, the turned wall included.
    const Bitmap apart = Capture();
    RunFrames();
    EXPECT_TRUE(std::ranges::equal(Capture().Pixels(), apart.Pixels()));

    const Color lit = PixelAt({0, 0, 0}).ToColor();
    const std::shared_ptr<Material> fading = walls[2]->OwnMaterial();
    const Shader& before = fading->GetShader();
    fading->SetShader(*Shader::Find("Scene/OcclusionTransparent"));
    fading->SetColor("_Color", Color::Red.WithAlpha(0.2f));
    // Three walls change in three ways at once, through a new shader, a hidden object and a move,
    // while the wall at x = 4 is left alone. The black pixels at x = -2 and x = 2 show that
    // nothing of the hidden and the moved wall stays behind at the old places.
    walls[1]->Owner().SetActive(false);
    walls[3]->GetTransform().SetPosition({2, 3, 0});
    // The wall counts for 0.2 and the blue cube behind it for 0.8.
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(Lerp(Color::Blue, lit, 0.2f)));
    EXPECT_THAT(PixelAt({-2, 0, 0}), Shows(Color::Black));
    EXPECT_THAT(PixelAt({2, 0, 0}), Shows(Color::Black));
    EXPECT_THAT(PixelAt({2, 3, 0}), Shows(lit));
    EXPECT_THAT(PixelAt({4, 0, 0}), Shows(lit));

    // The alpha of 0.2 is still in _Color, so the wall looks as it did at first just because the
    // opaque shader pays it no heed.
    fading->SetShader(before);
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(lit));
}

TEST(StaticGeometryTest, FloorsAreDrawnFromTheHighestDownAndTheRestKeepTheirPlaces)
{
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> triangles;
    // Each is known by the number of its first corner.
    const auto add = [&](std::array<Vec3, 3> corners) {
        // No corner is shared between triangles, so the first index still tells a triangle apart
        // after the reordering.
        for (const Vec3& corner : corners) {
            triangles.push_back(static_cast<std::uint32_t>(positions.size()));
            positions.push_back(corner);
        }
    };
    const auto floor = [&](float y) { add({Vec3(0, y, 0), Vec3(0, y, 1), Vec3(1, y, 0)}); };
    floor(0);                                                    // 0
    add({Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)});          // 3, a wall
    floor(0.5f);                                                 // 6
    floor(0);                                                    // 9, as high as the first
    add({Vec3(0, 2, 0), Vec3(1, 2, 0), Vec3(0, 2, 1)});          // 12, a ceiling, which faces down
    add({Vec3(0, 0.2f, 0), Vec3(0, 0.3f, 1), Vec3(1, 0.2f, 0)}); // 15, a ramp of 6 degrees
    add({Vec3(0, 1, 0), Vec3(0, 1.3f, 1), Vec3(1, 1, 0)});       // 18, a ramp of 17 degrees

    DrawFloorsTopDown(triangles, positions);
    std::vector<std::uint32_t> order;
    for (std::size_t first = 0; first < triangles.size(); first += 3)
        order.push_back(triangles[first]);
    // Floors 0, 6, 9 and 15 hold the first, third, fourth and sixth places. Sorted by height they
    // are 6, 15, 0, 9 and fill those same places, with 0 before 9 because equal heights keep their
    // order. The wall, the ceiling and the steeper ramp do not move.
    EXPECT_THAT(order, testing::ElementsAre(6, 3, 15, 0, 12, 9, 18));
}

TEST_F(MeshRendererTest, ShowsATextureUprightAndFollowsItsChanges)
{
    Bitmap bitmap({2, 2}, Pixel::From(Color::Blue));
    bitmap.At(0, 1) = Pixel::From(Color::Red);
    const auto texture = std::make_shared<Texture>(Bitmap::Decode(bitmap.EncodePng()));
    // With four texels across the whole face, smoothing would mix their colours at the points
    // tested.
    texture->SetFilter(TextureFilter::Nearest);
    const std::shared_ptr<Material> material = MakeMaterial(Color::White);
    material->SetTexture("_MainTex", texture);
    MeshRenderer& cube = AddCube({0, 0, 0}, material);
    EXPECT_THAT(PixelAt({-0.25f, 0.25f, 0}), Shows(Color::Red));

    texture->Write({1, 1}, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    EXPECT_THAT(PixelAt({0.25f, 0.25f, 0}), Shows(Color::Green));
    // Column 2 is already past a texture 2 wide, so the write is refused with an exception.
    EXPECT_THROW(texture->Write({2, 1}, {1, 1}, std::array<std::uint8_t, 4>{}), std::out_of_range);

    // The near face, not the inside of the far one.
    cube.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(PixelAt({0.25f, 0.25f, 0}), Shows(Color::Red));

    material->SetTexture("_MainTex", nullptr);
    EXPECT_TRUE(material->HasProperty("_MainTex"));
    // A null texture leaves the property in place and counts as white, so the material's own
    // colour fills the face.
    EXPECT_EQ(CountPixels(Capture(), Color::White), 100);
}

TEST_F(MeshRendererTest, ASkinAndItsBoundsFollowTheBones)
{
    MeshData data = Mesh::Quad()->Data();
    data.bindPoses = {Mat4(1), Mat4(1)};
    for (const Vec3& position : data.positions) {
        data.joints.emplace_back(0, 1, 0, 0);
        // The lower corners follow the body alone, and the upper ones take half of each bone's
        // movement.
        data.weights.push_back(position.y > 0 ? Vec4(0.5f, 0.5f, 0, 0) : Vec4(1, 0, 0, 0));
    }
    Transform& head = Object::Create("head").GetTransform();
    auto& skin = Object::Create("body").AddComponent<SkinRenderer>();
    skin.SetSkin(std::make_shared<Mesh>(data), {&skin.GetTransform(), &head});
    skin.SetMaterial(MakeMaterial(Color::Red));
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 100);

    head.SetPosition({0, 4, 0});
    // The head rises by 4, so the upper edge rises by 2 and the quad grows from 1 unit high to 3.
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 300);
    // The true top is 0.5 + 2 = 2.5. Bounds may be looser above, but never cut into the skin.
    EXPECT_GE(skin.WorldBounds().max.y, 2.5f);
    EXPECT_EQ(skin.WorldBounds().min.y, -0.5f);
}

TEST_F(MeshRendererTest, AShadowStaysOnTheGroundAndFadesAsItsObjectRises)
{
    m_camera->GetTransform().SetPosition({0, 3, 0});
    m_camera->GetTransform().SetEuler({90, 0, 0});
    // A cube of side 10 centred at y = -5 has its top at 0, the height that the ground probe
    // reports.
    AddCube({0, -5, 0}, MakeMaterial(Color::White)).GetTransform().SetLocalScale(Vec3(10));
    Graphics::Get().SetGroundProbe([](const Object&) { return 0.0f; });
    auto& shadow = Object::Create("jumper").AddComponent<BlobShadow>();
    const int standing = PixelAt({0, 0, 0}).r;
    EXPECT_LT(standing, 200);
    EXPECT_THAT(PixelAt({0.6f, 0, 0}), Shows(Color::White));

    // Behind the camera.
    shadow.GetTransform().SetPosition({0, 3.5f, 0});
    EXPECT_THAT(PixelAt({0, 0, 0}).r, testing::AllOf(testing::Gt(standing), testing::Lt(245)));
    // The bounds have no size and the object is now above a camera that looks down, yet the shadow
    // was drawn, so neither may be used to cull it.
    EXPECT_EQ(shadow.WorldBounds().Size(), Vec3(0));

    Graphics::Get().SetQuality(Quality::Low);
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(Color::White));
}

TEST_F(MeshRendererTest, SeeThroughThingsGoBySortingOrderThenFromFarToNear)
{
    struct Sheet final : Drawable {
        // A bare Drawable with sorting order 5 takes its place among the renderers, so the order
        // has to hold across different kinds of drawable.
        Sheet() { SetShown(true); }
        void Enqueue(DrawQueue& queue) override { queue.Add(*this, {Stage::Transparent, 5}); }
        void Draw(const View& view) override
        {
            QuadBatch quads;
            quads.Add({0, 0, 0}, Axis::Right, Axis::Up, Color::Blue);
            quads.Draw(view, nullptr);
        }
    };

    MeshRenderer& near = AddCube({0, 0, -2}, MakeMaterial(Color::Red, "Effect/Blended"));
    MeshRenderer& far = AddCube({0, 0, 2}, MakeMaterial(Color::Green, "Effect/Blended"));
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(Color::Red));

    const auto sheet = std::make_unique<Sheet>();
    // The near cube at 4 now goes before the sheet at 5, although it is closer to the camera. The
    // far cube at 6 then goes last and covers both.
    near.SetSortingOrder(4);
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(Color::Blue));
    far.SetSortingOrder(6);
    EXPECT_THAT(PixelAt({0, 0, 0}), Shows(Color::Green));
}

} // namespace
} // namespace tests
