#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {

void PrintTo(const Pixel& pixel, std::ostream* out);

} // namespace engine

namespace tests {

// Matches a pixel whose channels are all within rounding of the colour's.
testing::Matcher<Pixel> Shows(const Color& color);
int CountPixels(const Bitmap& picture, const Color& color);

std::shared_ptr<Material> MakeMaterial(const Color& color, std::string_view shader = "Scene/Unlit");
// From the compiled content.
std::shared_ptr<Material> CompiledMaterial(std::string_view bundle, std::string_view name);
MeshRenderer& AddCube(const Vec3& position, std::shared_ptr<Material> material, Object* parent = nullptr);

// An engine that draws into a small window. Its main camera stands at z = -10 and looks at the origin, in
// front of a black background, without perspective: 10 pixels to the unit.
class RenderTest : public EngineTest {
protected:
    static constexpr IVec2 ScreenSize{160, 100};

    RenderTest();

    static Camera& AddCamera(std::string name, Object* parent = nullptr);
    static Bitmap Capture() { return Graphics::Get().Capture(); }
    // What the screen shows where the main camera sees that point.
    Pixel PixelAt(const Vec3& point) const;

    Handle<Camera> m_camera;
};

} // namespace tests
