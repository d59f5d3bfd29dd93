/*
 * Checks what the canvas draws, at two levels. The ImageTest cases look at quads, hit tests,
 * loaded sprites and batches without reading a pixel. The CanvasDrawingTest cases draw into a
 * small window through a camera and read colours back as a string of letters, one for each sampled
 * point. Both build their widgets from markup and then change them in code, often with the sprite
 * from FrameSprite.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Bytes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteData.h"
#include "engine/ui/draw/Batches.h"
#include "engine/ui/input/PointerRouter.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/RenderTest.h"

namespace tests {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};

// A red frame 4 pixels wide around green, with its lower left corner cut out.
std::shared_ptr<Sprite> FrameSprite()
{
    // The loop skips the top and right borders, which stay red. Where x and y are both below 4 it
    // clears the corner, and where neither is it paints the middle green. The left and bottom
    // borders fail the test and stay red too.
    Bitmap picture({16, 16}, Red);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if ((x < 4) == (y < 4))
                picture.At(x, y) = x < 4 ? Pixel() : Green;
    // At 0.25 pixels to a unit, each border of 4 pixels is 16 units wide on the canvas.
    return std::make_shared<Sprite>(std::make_shared<Texture>(picture), Edges{4, 4, 4, 4}, 0.25f);
}

using ImageTest = CanvasFixture;

TEST_F(ImageTest, BordersKeepTheirSizeUntilTheyNoLongerFit)
{
    Build(R"(<frame sizeDelta="200 100"><Image hollow="true" hitAlpha="0.5"/></frame>)");
    auto& image = The<Image>("frame");
    image.SetSprite(FrameSprite());
    // Nine slices less the middle one, which a hollow image leaves out.
    EXPECT_EQ(image.GetQuads().All().size(), 8);
    EXPECT_EQ(image.GetQuads().All()[0].corners[2].position, Vec2(16));
    // Both points lie within the 16 units of the bottom border, but the first is in the cut
    // corner, where the picture's alpha is below hitAlpha.
    EXPECT_FALSE(PointerRouter::HitTest({14, 14}));
    EXPECT_TRUE(PointerRouter::HitTest({18, 14}));

    RectOf("frame").SetSize(AxisY, 16);
    // Two borders of 16 need 32 units and have 16, so they shrink by half. The width has room
    // enough, yet shrinks with the height, which keeps the corners square.
    EXPECT_EQ(image.GetQuads().All()[0].corners[2].position, Vec2(8));
}

TEST_F(ImageTest, SpritesAndPlainPicturesAreReadAndChecked)
{
    const std::string png = Bitmap({8, 4}, {255, 0, 0, 128}).EncodePng();
    // Borders in pixels, then 2 pixels to a unit. The 8 by 4 picture thus becomes a sprite of 4 by
    // 2, with borders of 1 and 0.5.
    const std::string stored = SpriteData{png, {2, 1, 2, 1}, 2}.Serialize();
    const auto bundle = AssetLibrary::Get().Open(BundleFile{
        "pictures", {}, {{"plain", Texture::Format, png}, {"framed", SpriteData::Format, stored}}});

    // Either kind of asset loads as either type. A plain picture counts one pixel to a unit, and a
    // framed one read as a texture keeps its size in pixels.
    EXPECT_EQ(bundle->Load<Sprite>("plain")->Size(), Vec2(8, 4));
    EXPECT_EQ(bundle->Load<Texture>("framed")->Size(), IVec2(8, 4));
    const auto framed = bundle->Load<Sprite>("framed");
    EXPECT_EQ(framed->Size(), Vec2(4, 2));
    EXPECT_EQ(framed->Borders(), (Edges{1, 0.5f, 1, 0.5f}));
    EXPECT_EQ(Pixel::From(framed->PlainMiddle().value()), (Pixel{255, 0, 0, 128}));

    // Three kinds of bad data: cut short by a byte, no pixels to a unit, and a negative border.
    EXPECT_THROW(SpriteData::Parse(stored.substr(0, stored.size() - 1)), DataError);
    EXPECT_THROW(SpriteData::Parse(SpriteData{png, {}, 0}.Serialize()), DataError);
    EXPECT_THROW(SpriteData::Parse(SpriteData{png, {-1}, 1}.Serialize()), DataError);
}

TEST_F(ImageTest, RowsShareDrawCallsAndWhatCannotBeSeenIsLeftOut)
{
    Build(R"(<list sizeDelta="100 300"><ClipArea/><ColumnLayout childWidth="Keep" childHeight="Keep"/>
               <row><Image/><icon><RawImage/></icon><ghost><Image/><AlphaGroup alpha="0"/></ghost></row>
             </list>)");
    // Set before the row is copied, so that all the icons share one texture and can share a draw
    // call.
    The<RawImage>("icon").SetTexture(FrameSprite()->GetTexture());
    for (int i = 0; i < 9; ++i)
        Named("row").Instantiate(&Named("list"));

    const Batches batches(DisplayList::Get().Layers().at(0));
    // One batch for the plain images and one for the icons, although the rows alternate between
    // them.
    EXPECT_EQ(batches.All().size(), 2);
    // Of the ten rows three fit into the list's 300 units. Each gives two quads of four corners,
    // and the ghost gives none because its alpha is 0.
    EXPECT_EQ(batches.Vertices().size(), 3 * 2 * 4);
}

class CanvasDrawingTest : public CanvasFixture {
protected:
    CanvasDrawingTest() : CanvasFixture(WindowMode::Offscreen)
    {
        // A quarter of the canvas's 1920 by 1080 each way, so 4 canvas units make a pixel.
        // ColorsAt divides by the same 4.
        Window::Get().Resize({480, 270});
        auto& camera = Object::Create("camera").AddComponent<Camera>();
        camera.SetOrthographic(true);
        m_canvas->SetCamera(&camera);
    }

    // One letter for the colour at each point, which is in canvas units.
    static std::string ColorsAt(std::initializer_list<Vec2> points)
    {
        const Bitmap screen = Graphics::Get().Capture();
        std::string letters;
        for (const Vec2& point : points) {
            const Pixel pixel = screen.At(static_cast<int>(point.x) / 4, static_cast<int>(point.y) / 4);
            // Rounds a channel to none, half or full, so that small differences in blending do not
            // matter: 0 to 63 gives 0, 64 to 191 gives 1, and the rest 2. The three levels are
            // then read as one number, so half red is 100 and white 222. A colour without a letter
            // shows as '?'.
            const auto level = [](int channel) { return (channel + 64) / 128; };
            const std::map<int, char> names{{0, '-'}, {200, 'R'}, {20, 'G'}, {222, 'W'}, {100, 'r'}};
            const auto name = names.find(level(pixel.r) * 100 + level(pixel.g) * 10 + level(pixel.b));
            letters += name == names.end() ? '?' : name->second;
        }
        return letters;
    }
};

TEST_F(CanvasDrawingTest, SlicesClipsFadesAndSorts)
{
    Build(R"(<panel>
               <raised anchoredPosition="300 0"><Canvas overrideSorting="true" sortingOrder="5"/><Image/></raised>
               <frame sizeDelta="400"><Image/></frame>
               <view anchoredPosition="500 0"><ClipArea/><AlphaGroup alpha="0.5"/>
                 <wide sizeDelta="300 100"><Image color="red"/></wide>
               </view>
             </panel>)");
    The<Image>("frame").SetSprite(FrameSprite());
    // In turn: the cut corner, the left border, the top border, the middle, the raised square over
    // the frame although it comes first in the markup, the red at half alpha, and the part of it
    // that is clipped away.
    EXPECT_EQ(ColorsAt({{6, 6}, {6, 200}, {200, 394}, {200, 200}, {350, 50}, {550, 50}, {650, 50}}),
              "-RRGWr-");

    The<Canvas>("raised").SetSortingOrder(-5);
    Named("view").SetActive(false);
    // With a lower order the raised square goes behind the frame's green middle.
    EXPECT_EQ(ColorsAt({{350, 50}, {550, 50}}), "G-");
}

TEST_F(CanvasDrawingTest, AMeshKeepsToItsWidgetAndSortsAmongCanvases)
{
    Build(R"(<panel anchoredPosition="1200 600" sizeDelta="400">
               <Canvas overrideSorting="true" sortingOrder="10"/><Image/>
             </panel>)");
    MeshRenderer& cube = AddCube(Vec3(0), MakeMaterial(Color::Red), &Named("panel"));
    // Centred on the panel's lower left corner at (1200, 600), the cube covers 1100 to 1300 across
    // and 500 to 700 up. The four points are outside both, on the cube alone, on both, and on the
    // panel alone. Only the third changes with the sorting order.
    cube.GetTransform().SetLocalScale(Vec3(200));

    cube.SetSortingOrder(11);
    EXPECT_EQ(ColorsAt({{1080, 600}, {1120, 600}, {1280, 680}, {1320, 680}}), "-RRW");
    cube.SetSortingOrder(9);
    EXPECT_EQ(ColorsAt({{1080, 600}, {1120, 600}, {1280, 680}, {1320, 680}}), "-RWW");
}

TEST_F(CanvasDrawingTest, APreviewShowsItsModelUprightOverThePanel)
{
    Build(R"(<panel sizeDelta="400"><Image/> <preview sizeDelta="400"><RawImage/></preview> </panel>)");
    Object& rig = Object::Create("rig");
    // Far from the canvas, so that the model shows only through its own camera.
    rig.GetTransform().SetPosition({0, 0, 5000});
    // Reaches from 0.5 to 4.5 above the middle of the view. A picture drawn upside down would put
    // the red at the second point.
    AddCube({0, 2.5f, 5}, MakeMaterial(Color::Red), &rig).GetTransform().SetLocalScale(Vec3(4));
    auto& camera = rig.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetBackground(Color::Clear);
    camera.SetTarget(std::make_shared<RenderTexture>(IVec2(64), RenderTexture::FullDepth));
    The<RawImage>("preview").SetTexture(camera.Target());
    // The last two points miss the cube, and the clear background lets the white panel through.
    EXPECT_EQ(ColorsAt({{200, 300}, {200, 100}, {40, 300}}), "RWW");
}

TEST_F(CanvasDrawingTest, FillsGrowFromTheirOrigin)
{
    Build(R"(<dial sizeDelta="400"><Image/></dial>)");
    const struct {
        FillMode mode;
        bool reversed;
        float amount;
        const char* clockwiseFromTop;
    } cases[] = {
        {FillMode::Radial, false, 0.125f, "W-------"},    {FillMode::Radial, false, 0.625f, "WWWWW---"},
        {FillMode::Radial, true, 0.375f, "-----WWW"},     {FillMode::Radial, false, 0, "--------"},
        {FillMode::Horizontal, false, 0.25f, "-----WW-"}, {FillMode::Vertical, true, 0.25f, "W------W"},
    };
    for (const auto& each : cases) {
        The<Image>("dial").SetFill(each.mode, each.reversed);
        The<Image>("dial").SetFillAmount(each.amount);
        // The points go clockwise from the top, one to each eighth of the circle. An amount of
        // 0.625 is 225 degrees and takes in the first five, and a reversed 0.375 takes in the last
        // three. A horizontal quarter covers x below 100, which holds the sixth and seventh.
        EXPECT_EQ(
            ColorsAt(
                {{250, 350}, {350, 250}, {350, 150}, {250, 50}, {150, 50}, {50, 150}, {50, 250}, {150, 350}}),
            each.clockwiseFromTop);
    }
}

} // namespace
} // namespace tests
