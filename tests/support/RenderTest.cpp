/*
 * Lets a test build a small scene and check the pixels it gives. Cubes and materials come from the
 * helpers, Capture delivers the picture, and Shows and CountPixels compare it with a colour
 * through the same tolerance. PixelAt joins the two sides by taking a world point through the main
 * camera to its pixel.
 */
#include "tests/support/RenderTest.h"

#include "engine/assets/AssetLibrary.h"

#include <algorithm>

// It stands in the namespace of Pixel because googletest finds it there by argument-dependent
// lookup; a failure then reads "#ff0000ff" instead of raw bytes.
void engine::PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace tests {
namespace {

bool IsNear(const Pixel& pixel, const Color& color)
{
    // Drawing rounds channels, so an exact comparison would fail at random. A channel of 200 still
    // passes for 202 but not for 205, and alpha is compared like the others.
    constexpr float Tolerance = 3.0f / 255;
    return glm::all(glm::lessThan(glm::abs(pixel.ToColor().ToVec4() - color.ToVec4()), Vec4(Tolerance)));
}

MATCHER_P(ShowsColor, color, "is about " + testing::PrintToString(Pixel::From(color)))
{
    return IsNear(arg, color);
}

} // namespace

testing::Matcher<Pixel> Shows(const Color& color)
{
    return ShowsColor(color);
}

int CountPixels(const Bitmap& picture, const Color& color)
{
    return static_cast<int>(
        std::ranges::count_if(picture.Pixels(), [&](Pixel pixel) { return IsNear(pixel, color); }));
}

std::shared_ptr<Material> MakeMaterial(const Color& color, std::string_view shader)
{
    auto material = std::make_shared<Material>(shader);
    material->SetColor(Material::MainColor, color);
    return material;
}

std::shared_ptr<Material> CompiledMaterial(std::string_view bundle, std::string_view name)
{
    const DeviceInfo& device = Device::Info();
    return AssetLibrary::Get()
        .Open(device.contentFolder / PlatformFolder(device.platform) / bundle)
        ->Load<Material>(name);
}

// The position is relative to the parent, so it is a place in the world only without one or under
// a parent at the origin.
MeshRenderer& AddCube(const Vec3& position, std::shared_ptr<Material> material, Object* parent)
{
    Object& cube = Object::Create("cube", parent);
    cube.GetTransform().SetLocalPosition(position);
    auto& renderer = cube.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Cube());
    renderer.SetMaterial(std::move(material));
    return renderer;
}

RenderTest::RenderTest() : EngineTest(WindowMode::Offscreen)
{
    Window::Get().Resize(ScreenSize);
    m_engine->SetDrawing(false);
    m_camera = &AddCamera("main");
    m_camera->Owner().SetTag(std::string(Camera::MainTag));
}

Camera& RenderTest::AddCamera(std::string name, Object* parent)
{
    auto& camera = Object::Create(std::move(name), parent).AddComponent<Camera>();
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    camera.SetOrthographic(true);
    return camera;
}

// Takes a new picture at every call and so sees the latest changes. To check many points of the
// same picture, capture it once.
Pixel RenderTest::PixelAt(const Vec3& point) const
{
    const Vec3 place = m_camera->WorldToScreen(point);
    return Capture().At(Saturate<int>(place.x), Saturate<int>(place.y));
}

} // namespace tests
